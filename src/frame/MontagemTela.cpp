#include "frame/MontagemTela.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"

namespace velmo {

platform::db::Query* CriaConsulta(QObject* dono, const char* nome, const char* sql) {
    auto* q = new platform::db::Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

void LigaAtualizacao(platform::db::Query& q, platform::db::UpdateSql& upd, const char* insercao, const char* alteracao,
                     const char* exclusao) {
    q.CachedUpdates = true;
    upd.InsertSQL = QString::fromUtf8(insercao);
    upd.ModifySQL = QString::fromUtf8(alteracao);
    upd.DeleteSQL = QString::fromUtf8(exclusao);
    q.UpdateObject = &upd;
}

platform::ui::DBGrid* GradeLista(QWidget* painel, platform::ui::DataSource* ds,
                                 std::initializer_list<platform::ui::GridColumn> colunas) {
    auto* v = new QVBoxLayout(painel);
    auto* grade = new platform::ui::DBGrid(painel, QStringLiteral("DBGrid1"), ds);
    grade->ReadOnly = true;
    platform::ui::AddColumns(grade, colunas);
    v->addWidget(grade);
    return grade;
}

int MontaCamposDetalhe(QGridLayout& g, QWidget* pai, platform::ui::DataSource* ds, std::initializer_list<CampoDetalhe> campos,
                       int primeira) {
    int r = primeira;
    for (const auto& c : campos) {
        g.addWidget(new platform::ui::Label(pai, QString(), QString::fromUtf8(c.rotulo)), r, 0);
        const QString nome = QString::fromLatin1(c.nome), campo = QString::fromLatin1(c.campo);
        // Dates without the time, amounts with their cents.
        *c.edit = campo.startsWith(QLatin1String("DATA_")) ? new platform::ui::DBDateEdit(pai, nome, ds, campo)
                  : campo == QLatin1String("VALOR")        ? new platform::ui::DBCurrencyEdit(pai, nome, ds, campo)
                                                           : new platform::ui::DBEdit(pai, nome, ds, campo);
        g.addWidget(*c.edit, r, 1);
        ++r;
    }
    return r;
}

}  // namespace velmo
