#pragma once

class QWidget;

namespace orvane {

// Start-up of the arch application, on the document component's start
// event: creates the case frame in the main window's data panel, hosts the
// drawing frame in it and reads the parameter file.
void InitialiserAppli(QWidget *fichePrincipale, QWidget *panneau);

} // namespace orvane
