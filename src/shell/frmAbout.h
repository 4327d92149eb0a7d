#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: modal over the whole program, destroyed when closed.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Picture1;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* lblHomePage;
    QPushButton* cmdOK;

protected:
    void paintEvent(QPaintEvent* event) override;
};
