#pragma once
// The four search dialogs that start-up creates.
#include "frame/C_Single_Form.h"

namespace velmo {

class TF_PesquisaGlobal : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(Form* owner = nullptr, const QString& name = QStringLiteral("F_PesquisaGlobal"));
};
class TF_PesquisaGlobal2 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(Form* owner = nullptr, const QString& name = QStringLiteral("F_PesquisaGlobal2"));
};
class TF_PesquisaGlobal5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(Form* owner = nullptr, const QString& name = QStringLiteral("F_PesquisaGlobal5"));
};
class TF_PesquisaGlobal5Report : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(Form* owner = nullptr);
};

extern platform::ui::GlobalForm<TF_PesquisaGlobal> F_PesquisaGlobal;
extern platform::ui::GlobalForm<TF_PesquisaGlobal2> F_PesquisaGlobal2;
extern platform::ui::GlobalForm<TF_PesquisaGlobal5> F_PesquisaGlobal5;
extern platform::ui::GlobalForm<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

}  // namespace velmo
