#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: modal over the whole program, destroyed when closed.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblHomePage = nullptr;
    QLabel* lblLicence = nullptr; // the licence and the Qt version the suite runs on
    QPushButton* cmdOK = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
};
