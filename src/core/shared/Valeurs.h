#pragma once

#include <QChar>
#include <QDate>
#include <QString>

#include <span>

namespace orvane {

// Takes the integer at the start of s off s: the whole of s when it converts,
// else the longest leading text that converts and holds a digit (the stopping
// character stays in s). False, v = 0 and s unchanged when s does not begin
// with an integer. "120 80" gives 120 and leaves " 80".
bool ExtraireEntier(QString &s, int &v);

// "dd/mm/yy" with the given separator; without one, the date separator of the
// user's locale.
QString DateCourte(const QDate &date, QChar separateur);
QString DateCourte(const QDate &date);
QChar SeparateurDate();

// The largest value, starting from the smallest positive normal double, so an
// empty list or one of values all below it gives 2.2250738585072014e-308.
double MaxTableau(std::span<const double> valeurs);

} // namespace orvane
