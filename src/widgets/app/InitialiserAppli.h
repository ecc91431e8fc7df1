#pragma once

class QWidget;

namespace orvane {

class TModeleDataControl;

// Start-up of the arch application, on the document component's start
// event: creates the case frame in the main window's data panel with its
// fields bound to the main window's binding panel DC, hosts the drawing frame
// in it and reads the parameter file.
void InitialiserAppli(QWidget *fichePrincipale, QWidget *panneau, TModeleDataControl *DC);

} // namespace orvane
