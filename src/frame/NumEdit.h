#pragma once
// TNumEdit: a single-line edit for a decimal number.
#include "platform/ui/Controls.h"

namespace velmo {

class TNumEdit : public platform::ui::CustomEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent, const QString& name = {});
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment a);
    int Decimals() const { return decimals_; }
    void SetDecimals(int d);
    double MaxValue = 0;
    double MinValue = 0;
    bool ShowSeparator() const { return showSeparator_; }
    void SetShowSeparator(bool s) { showSeparator_ = s; update(); }
    double Value() const;
    void SetValue(double x);
    platform::ui::Notify OnOutOfRange;
    // Design time: a value of 0 shows the component's name.
    bool DesignTime = false;
    // The text painted while the edit does not have the focus.
    QString DisplayText() const;
    // One typed character, through the key filter.
    void TypeChar(QChar c);
    // The edit gets or loses the focus; false when leaving is refused (out of range).
    void Enter();
    bool Exit();
    bool HasFocusNow() const { return focused_; }
    int beeps = 0;
    void CommitPendingEdit() override;

protected:
    void keyPressEvent(QKeyEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    QString fixed(double v) const;
    void beep();
    void backspace_() { backspace(); }
    QChar sep() const { return QChar(u','); }
    Qt::Alignment alignment_ = Qt::AlignRight;
    int decimals_ = 2;
    bool showSeparator_ = true;
    bool focused_ = false;
};

}  // namespace velmo
