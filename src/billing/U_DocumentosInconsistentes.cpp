/*
 * Shows the inconsistent documents of one company in a read-only grid and can send them to the
 * main billing screen. The query's text holds named criterion blocks: HabilitaCriterios leaves on
 * only those of a situation code, and Abre then fills the parameters and opens it, so they are
 * called in that order. The button passes the listed load numbers through the shared IN list 99,
 * sets the filters of the billing screen and starts its search.
 */
#include "billing/U_DocumentosInconsistentes.h"

#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_SQL.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"

namespace billing {

using namespace platform::ui;

// Builds the whole screen in code on top of the base form, without opening the query: the grid
// stays empty until Abre runs.
TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(Form* owner) : TF_Consult_Form5(owner) {
    setObjectName(QStringLiteral("F_DocumentosInconsistentes"));
    const QString titulo = QStringLiteral("Documentos Inconsistentes");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(1000, 480);

    // The inherited search button is reused to show the notes; its click is handled by the
    // B_LocalizaClick override. The same text fills all three translation entries.
    const QString exibir = QStringLiteral("Exibir Notas");
    const QString dica = QStringLiteral("Exibir as notas inconsistentes na tela principal");
    B_Localiza->setText(exibir);
    B_Localiza->setToolTip(dica);
    B_Localiza->resize(90, B_Localiza->height());
    AddTranslation(QStringLiteral("B_Localiza"), QStringLiteral("Caption"), {exibir, exibir, exibir});
    AddTranslation(QStringLiteral("B_Localiza"), QStringLiteral("Hint"), {dica, dica, dica});
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    // The query comes first, then the data source on it, then the grid on the data source, as each
    // constructor takes the one before. Passing this as owner ties the first two to the form.
    Q_DocumentosInconsistentes = new platform::db::Query(this, QStringLiteral("Data_Base"));
    Q_DocumentosInconsistentes->setObjectName(QStringLiteral("Q_DocumentosInconsistentes"));
    Q_DocumentosInconsistentes->SetSql(QString::fromUtf8(Q_DocumentosInconsistentes_SQL));
    ds_DocumentosInconsistentes = new DataSource(this, QStringLiteral("ds_DocumentosInconsistentes"), Q_DocumentosInconsistentes);

    auto* l = new QVBoxLayout(Panel_Client);
    cxGrid1DBTableView1 = new Grid(Panel_Client, QStringLiteral("cxGrid1DBTableView1"), ds_DocumentosInconsistentes);
    cxGrid1DBTableView1->ReadOnly = true;
    auto* g = cxGrid1DBTableView1;
    AddColumns(g, {
        {.Caption = "Mod", .FieldName = "MODELO", .Width = 40},
        {.Caption = "Esp", .FieldName = "ESPECIE", .Width = 40},
        {.Caption = "Série", .FieldName = "SERIE", .Width = 40},
        {.Caption = "Documento", .FieldName = "NUMERO_DOCUMENTO", .Width = 80},
        {.Caption = "Romaneio", .FieldName = "SEQUENCIAL_ROMANEIO", .Width = 70},
        {.Caption = "Situação", .FieldName = "SITUACAO_NOTA", .Width = 110},
        {.Caption = "Modo", .FieldName = "MODO", .Width = 130},
        {.Caption = "Reentrega", .FieldName = "REENTREGA", .Width = 65},
        {.Caption = "Destinatário", .FieldName = "CODIGO_ENTIDADE_DEST", .Width = 80},
        {.Caption = "Razão Social", .FieldName = "NOME_DEST", .Width = 240},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 120},
    });
    l->addWidget(g);
}

// Has to name every block that CriteriosDoCodigo can turn on: HabilitaCriterios switches off just
// this list, so a block left out of it would stay on from an earlier code. The list is built once
// and lives until the program ends, so returning a reference is fine.
const QStringList& TF_DocumentosInconsistentes::Criterios() {
    static const QStringList todos{
        QStringLiteral("CRITERIO-DATA-SAIDA"),          QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
        QStringLiteral("CRITERIO-FATURADO"),            QStringLiteral("CRITERIO-FATURADO-02"),
        QStringLiteral("CRITERIO-AUTORIZADO"),          QStringLiteral("CRITERIO-DIGITACAO"),
        QStringLiteral("CRITERIO-PROCESSAMENTO"),       QStringLiteral("CRITERIO-CONTINGENCIA"),
        QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"),
        QStringLiteral("CRITERIO-DENEGADO"),            QStringLiteral("CRITERIO-CANCELADA")};
    return todos;
}

// Turns a situation code into full block names; the match is exact, and an unknown code gives an
// empty list. For example, A gives CRITERIO-DATA-SAIDA, CRITERIO-EMISSAO-NORMAL and
// CRITERIO-AUTORIZADO. COA differs from CO only in using CONTINGENCIA-ANTERIORES in place of
// DATA-SAIDA.
QStringList TF_DocumentosInconsistentes::CriteriosDoCodigo(const QString& codigo) {
    QStringList blocos;
    if (codigo == QLatin1String("F")) blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("EMISSAO-NORMAL")};
    else if (codigo == QLatin1String("A"))
        blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("EMISSAO-NORMAL"), QStringLiteral("AUTORIZADO")};
    else if (codigo == QLatin1String("DI"))
        blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("EMISSAO-NORMAL"), QStringLiteral("DIGITACAO")};
    else if (codigo == QLatin1String("P"))
        blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("EMISSAO-NORMAL"), QStringLiteral("PROCESSAMENTO")};
    else if (codigo == QLatin1String("CO"))
        blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("CONTINGENCIA"), QStringLiteral("EMISSAO-CONTINGENCIA"),
                  QStringLiteral("PROCESSAMENTO")};
    else if (codigo == QLatin1String("COA"))
        blocos = {QStringLiteral("CONTINGENCIA-ANTERIORES"), QStringLiteral("CONTINGENCIA"),
                  QStringLiteral("EMISSAO-CONTINGENCIA"), QStringLiteral("PROCESSAMENTO")};
    else if (codigo == QLatin1String("D"))
        blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("EMISSAO-NORMAL"), QStringLiteral("DENEGADO")};
    else if (codigo == QLatin1String("C"))
        blocos = {QStringLiteral("DATA-SAIDA"), QStringLiteral("EMISSAO-NORMAL"), QStringLiteral("CANCELADA")};
    // The names above are kept short, and the prefix is added here once for whichever branch was
    // taken.
    for (QString& b : blocos) b.prepend(QStringLiteral("CRITERIO-"));
    return blocos;
}

void TF_DocumentosInconsistentes::HabilitaCriterios(const QString& codigo) {
    // Everything goes off first, so blocks of the previous code do not combine with those of the
    // new one. For an unknown code it ends here, with all of them off.
    velmo::HabilitaBlocoSQL(*Q_DocumentosInconsistentes, Criterios(), false);
    const QStringList ligados = CriteriosDoCodigo(codigo);
    if (!ligados.isEmpty()) velmo::HabilitaBlocoSQL(*Q_DocumentosInconsistentes, ligados, true);
}

void TF_DocumentosInconsistentes::Abre(long long codigoEmpresa, const QDate& dataFaturamento) {
    auto& q = *Q_DocumentosInconsistentes;
    // Closes the result of an earlier call, so that Open reads again with the new values.
    q.Close();
    // The date is a parameter only of the blocks that are on.
    if (auto* p = q.ParamsList().find(QStringLiteral("DATA_FATURAMENTO"))) p->setAsDate(dataFaturamento);
    // Unlike the date, the company is looked up without a test, since the query needs it whichever
    // blocks are on.
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(codigoEmpresa);
    q.Open();
}

void TF_DocumentosInconsistentes::B_LocalizaClick(QObject* sender) {
    TF_Consult_Form5::B_LocalizaClick(sender);
    auto& q = *Q_DocumentosInconsistentes;
    QDate menor, maior;
    // Cleared before the test below, so an empty result leaves no loads from an earlier click in
    // the list.
    velmo::LimpaClausulaIn(99);
    if (q.Active() && !q.IsEmpty()) {
        // Both dates are read before the walk, while a record is current; with no rows they stay
        // invalid and the period on the billing screen is left alone.
        menor = q.FieldByName(QStringLiteral("MENOR_DATA")).AsDate();
        maior = q.FieldByName(QStringLiteral("MAIOR_DATA")).AsDate();
        // A scope guard: it lasts until the end of this block, so it covers the whole walk.
        platform::db::ControlsOff off{q, platform::db::ControlsOff::KeepRecord};
        // One row per note: a load list with several notes goes in as many times.
        QList<long long> cargas;
        for (q.First(); !q.Eof(); q.Next()) cargas << q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
        velmo::InsereClausulaInNumeros(99, cargas);
    }

    if (TF_Faturamento* f = F_Faturamento.get()) {
        // The period goes in before the search, so the list is that of these notes' days.
        if (menor.isValid() && maior.isValid()) {
            f->ComboPeriodo->SetItemIndex(TF_Faturamento::PeriodoPersonalizado);
            f->pnData->setVisible(true);
            f->DataInicial->SetDate(menor);
            f->DataFinal->SetDate(maior);
        }
        // Ticks all four situations whatever the user had chosen, so none of them narrows the
        // search; they stay ticked afterwards.
        for (CheckBox* c : {f->cbPendentes, f->cbAptosFaturar, f->cbFaturados, f->cbAutorizados}) c->SetChecked(true);
        // Set before the click so the search runs with it, and again after so it is 1 whatever the
        // search did to it.
        f->setExibindoNotasPaineis(1);
        f->B_Localiza->Click();
        f->setExibindoNotasPaineis(1);
    }
    // Closes in every case, even when no document was listed or the billing screen does not exist.
    Close();
}

}  // namespace billing
