#pragma once

#include "astrology/ReportDocument.h"
#include "astrology/SavedEntryFile.h"

#include <QDialog>
#include <QPointer>

class ClickableLabel;
class QPushButton;
class QTextEdit;

// What the astrology and tarot report windows have in common: the report in a rich-text box
// with live web addresses, Save and Print below it and two forum links above it. A report
// window is modal over the whole program, built from the result window when it opens and
// destroyed when it closes; closing it shows the result window again.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    QTextEdit* RTB = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    ClickableLabel* Label1 = nullptr;
    ClickableLabel* Label2 = nullptr;

    // How the two report windows differ.
    struct Design {
        const char* name;
        const char* caption;
        SavedEntryFile::Kind kind;
        int heightTwips;      // of the client area; the width is the same for both
        quint32 windowColour; // &H00BBGGRR
        quint32 boxColour;
        quint32 linkColour;
        ReportDocument::Colours colours;
    };

    // The caption or text of the control called `name` in `window`; empty when there is none.
    static QString ControlText(const QWidget* window, const char* name);
    // A group of the report: each label followed by the text of its control in `resultWindow`.
    template <size_t N>
    static ReportDocument::Group ReadGroup(const QWidget* resultWindow, const char* heading,
                                           const std::array<ReportDocument::Source, N>& sources) {
        ReportDocument::Group group{QString::fromLatin1(heading), {}};
        for (const ReportDocument::Source& source : sources)
            group.pairs.append({QString::fromLatin1(source.label), ControlText(resultWindow, source.control)});
        return group;
    }

protected:
    // `entry` is what Save writes; the name and date shown come from it and from the input
    // window's lists, the values from `resultWindow`.
    ReportWindow(const Design& design, QWidget* resultWindow, QWidget* inputWindow, const SavedEntryFile::Entry& entry);

    // Places the window, switches the box's web addresses on and writes the report.
    void Form_Load(ReportDocument::Group first, ReportDocument::Group second);

public:
    void done(int result) override;

private:
    void cmdSave_Click();
    void cmdPrint_Click();

    Design m_design;
    double m_zoom = 1.0; // how much smaller than designed the report is drawn
    QPointer<QWidget> m_resultWindow;
    QPointer<QWidget> m_inputWindow;
    SavedEntryFile::Entry m_entry;
    bool m_unloaded = false;
};
