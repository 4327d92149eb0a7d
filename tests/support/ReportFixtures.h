#pragma once

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <utility>

// Stand-ins for the windows a report reads: a result window whose controls carry the names
// and values given, and an input window with the three date lists.
namespace report_fixtures {

// `values`: control name and text; names starting with "txt" become text boxes.
inline QWidget* MakeResultWindow(const QList<std::pair<QString, QString>>& values) {
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("resultWindow"));
    for (const auto& [name, text] : values) {
        QWidget* control = nullptr;
        if (name.startsWith(QLatin1String("txt"))) {
            auto* box = new QTextEdit(window);
            box->setPlainText(text);
            control = box;
        } else {
            control = new QLabel(text, window);
        }
        control->setObjectName(name);
    }
    return window;
}

inline QWidget* MakeInputWindow(int dayIndex, int monthIndex, int year) {
    auto* window = new QWidget;
    auto addList = [window](const char* name, const QStringList& items, int index) {
        auto* list = new QComboBox(window);
        list->setObjectName(QLatin1String(name));
        list->addItems(items);
        list->setCurrentIndex(index);
    };
    QStringList days, years;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    for (int y = 1900; y <= 2050; ++y)
        years << QString::number(y);
    addList("cmbDate", days, dayIndex);
    addList("cmbMonth",
            {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
             "November", "December"},
            monthIndex);
    addList("cmbYear", years, year - 1900);
    return window;
}

// The text of a PDF, line by line, without empty lines.
inline QStringList PdfLines(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) qFatal("pdftotext (Debian package poppler-utils) is needed; scripts/deps.sh installs it");
    QProcess process;
    process.start(pdftotext, {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed().remove(QLatin1Char('\f'));
        if (!trimmed.isEmpty()) lines << trimmed;
    }
    return lines;
}

} // namespace report_fixtures
