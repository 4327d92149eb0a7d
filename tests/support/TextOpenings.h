#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QStringView>

// The way a text opens, for telling apart texts of one table: its first words in lower case, with
// the name the text is about written as "<name>" and any number as "<n>". "Algiz is the rune of"
// and "Ansuz is the rune of" then open alike, as a reader hears them.
inline QString TextOpening(QStringView text, QStringView name, int words = 3) {
    QString normal = text.toString().toLower();
    if (!name.isEmpty()) {
        normal.replace(QRegularExpression(QStringLiteral("\\b") +
                                          QRegularExpression::escape(name.toString().toLower()) +
                                          QStringLiteral("\\b")),
                       QStringLiteral("<name>"));
    }
    normal.replace(QRegularExpression(QStringLiteral("\\d+(/\\d+)?")), QStringLiteral("<n>"));
    normal.replace(QRegularExpression(QStringLiteral("[,.;:!?()\"]")), QStringLiteral(" "));
    return normal.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).mid(0, words).join(u' ');
}
