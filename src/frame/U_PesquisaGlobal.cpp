#include "frame/U_PesquisaGlobal.h"

namespace velmo {

platform::ui::GlobalForm<TF_PesquisaGlobal> F_PesquisaGlobal;
platform::ui::GlobalForm<TF_PesquisaGlobal2> F_PesquisaGlobal2;
platform::ui::GlobalForm<TF_PesquisaGlobal5> F_PesquisaGlobal5;
platform::ui::GlobalForm<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

namespace {
void titulo(platform::ui::Form* f) {
    f->setWindowTitle(QStringLiteral("Pesquisa"));
    f->AddTranslation(QString(), QStringLiteral("Caption"), {QStringLiteral("Pesquisa"), QStringLiteral("Búsqueda"), QStringLiteral("Search")});
}
}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(Form* owner, const QString& name) : TF_Single_Form(owner) { setObjectName(name); titulo(this); }
TF_PesquisaGlobal2::TF_PesquisaGlobal2(Form* owner, const QString& name) : TF_Single_Form5(owner) { setObjectName(name); titulo(this); }
TF_PesquisaGlobal5::TF_PesquisaGlobal5(Form* owner, const QString& name) : TF_Single_Form5(owner) { setObjectName(name); titulo(this); }
TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    titulo(this);
}

}  // namespace velmo
