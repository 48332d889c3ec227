#pragma once
// TDBCtrlGrid and TDBNavigator. The control grid shows a fixed number of records, one panel
// each: the bound controls placed on Panel() edit the current record in its own panel, and the
// other panels show the same controls' fields of their records as text. A click on a panel
// moves the dataset there.
#include <QWidget>

#include <initializer_list>
#include <map>

#include "platform/ui/DataControls.h"

class QScrollBar;

namespace platform::ui {

class DBCtrlGrid : public QWidget, public Control, public DataLink {
    Q_OBJECT
public:
    DBCtrlGrid(QWidget* parent, const QString& name, DataSource* src, int rowCount = 8, int panelHeight = 28);
    // The controls of a record go here, placed as in the first panel.
    QWidget* Panel() const { return panel_; }
    int RowCount() const { return rows_; }
    int PanelHeight() const { return height_; }
    // The record (0-based) shown in the first panel.
    int TopRecord() const { return top_; }
    // The panel showing a record, or -1 when it is out of view.
    int PanelOfRecord(int record) const;
    // What a panel that is not the current one shows for a control's field.
    QString RecordText(int record, const QString& field) const;
    // The user's click on a panel.
    void ClickPanel(int panel);

    void refresh() override;
    void scrolled() override { refresh(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void place();
    int records() const;
    QWidget* panel_;
    QScrollBar* bar_;
    int rows_, height_;
    int top_ = 0;
    bool placing_ = false;
};

enum class NavButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel };

// The navigator's buttons act on the source's dataset; only the listed ones are shown.
class DBNavigator : public QWidget, public Control, public DataLink {
    Q_OBJECT
public:
    DBNavigator(QWidget* parent, const QString& name, DataSource* src, std::initializer_list<NavButton> visible);
    SpeedButton* Button(NavButton b) const;
    void refresh() override;

private:
    std::map<NavButton, SpeedButton*> buttons_;
};

}  // namespace platform::ui
