// "Conferência" of the purchase-note screen: the note's divergences, the same held by the purchase
// console and those it resolved, and the physical reception compared product by product.
#include <QLayout>
#include <QVBoxLayout>

#include <cmath>

#include "platform/db/Sql.h"
#include "platform/ui/Application.h"
#include "purchase/ConferenciaNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// Mandatory divergences ("O") read in red, in every list of the page.
GridRowStyle obrigatoriaEmVermelho(Grid& g, int registro) {
    // TIPO is read from the record by field name, so the rule holds for any grid whose data has
    // that field. Any other value, blank included, keeps the default style.
    GridRowStyle s;
    if (g.Value(registro, QStringLiteral("TIPO")).toString() == QLatin1String("O")) s.Text = QColor(Qt::red);
    return s;
}

// Builds the list used for both the note's own divergences and those of the purchase console.
// Column names start with the grid's name, for example view_ConferenciaTIPO, which keeps the
// columns of the two grids apart.
DBGrid* listaDivergencias(QWidget* pai, const char* nome, DataSource* ds) {
    auto* g = new DBGrid(pai, QString::fromLatin1(nome), ds);
    const QString n = QString::fromLatin1(nome);
    g->AddColumn({.Name = n + QStringLiteral("TIPO"), .Caption = QStringLiteral("Tipo"), .FieldName = QStringLiteral("TIPO"), .Width = 40});
    g->AddColumn({.Name = n + QStringLiteral("OCORRENCIA"), .Caption = QString::fromUtf8("Ocorrência"), .FieldName = QStringLiteral("OCORRENCIA"),
                  .Width = 500});
    g->AddColumn({.Name = n + QStringLiteral("VALOR_A"), .Caption = QStringLiteral("Valor A"), .FieldName = QStringLiteral("VALOR_A"), .Width = 120});
    g->AddColumn({.Name = n + QStringLiteral("VALOR_B"), .Caption = QStringLiteral("Valor B"), .FieldName = QStringLiteral("VALOR_B"), .Width = 120});
    g->OnRowStyle = obrigatoriaEmVermelho;
    // The list takes the height the page has left, and scrolls; it does not grow the screen.
    g->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return g;
}

}  // namespace

// Gives the queries their SQL and builds the three divergence lists without opening anything;
// pgcConferenciaChange opens the query of the page shown. The pages, with their layouts, and
// view_RecepcaoFisica have to exist already.
void TF_Nota_Entrada_Detalhe_Novo::ligaConferencia() {
    Q_DivergenciaRecepcaoFisica->SetSql(QString::fromUtf8(Q_DivergenciaRecepcaoFisica_SQL));
    Q_DivergenciaRecepcaoFisicaDet->SetSql(QString::fromUtf8(Q_DivergenciaRecepcaoFisicaDet_SQL));
    Q_DivergenciaCompra->SetSql(QString::fromUtf8(Q_DivergenciaCompra_SQL));
    Q_ItensOcorencias->SetSql(QString::fromUtf8(Q_ItensOcorencias_SQL));
    // Must come before the next line, which attaches a handler to btnProtocolo.
    criaProtocolo();
    btnProtocolo->OnClick = [this](QObject* s) { btnProtocoloClick(s); };

    view_Conferencia = listaDivergencias(tbsDivergenciaNota, "view_Conferencia", new DataSource(this, QStringLiteral("DS_Compra"), Q_Compra));
    // Inserted at position 0 with stretch 1, so the list sits above what the page already holds
    // and takes the spare height.
    static_cast<QVBoxLayout*>(tbsDivergenciaNota->layout())->insertWidget(0, view_Conferencia, 1);
    cxGridDBTableView1 = listaDivergencias(tbsDivergenciaCompra, "cxGridDBTableView1",
                                           new DataSource(this, QStringLiteral("DS_DivergenciaCompra"), Q_DivergenciaCompra));
    static_cast<QVBoxLayout*>(tbsDivergenciaCompra->layout())->insertWidget(0, cxGridDBTableView1, 1);
    view_ItensOcorrencias = new DBGrid(tbsDivergenciaResolvida, QStringLiteral("view_ItensOcorrencias"),
                                       new DataSource(this, QStringLiteral("DS_ItensOcorencias"), Q_ItensOcorencias));
    // One entry has to spell out std::tuple, as the braced ones take their type from it. Keep that
    // when adding or moving columns.
    for (auto [rotulo, campo, largura] : {std::tuple{"Ocorrência", "OCORRENCIA", 70}, {"Divergência", "DIVERGENCIA", 300},
                                          {"Tipo Divergência", "TIPO_DIVERGENCIA", 170}, {"Situação", "SITUACAO", 140},
                                          {"Ocorrência Compra", "OCORRENCIA_COMPRA", 200}, {"Observação", "OBSERVACAO", 250}})
        view_ItensOcorrencias->AddColumn({.Caption = QString::fromUtf8(rotulo), .FieldName = QString::fromLatin1(campo), .Width = largura});
    view_ItensOcorrencias->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    tbsDivergenciaResolvida->layout()->addWidget(view_ItensOcorrencias);

    // A weight short by a whole kilogram or more stands out; a product not considered is greyed.
    view_RecepcaoFisica->OnCellStyle = [](Grid& g, const GridCell& c) {
        // The order of the two tests matters. Grey is set first, so on a disregarded product the
        // weight difference cell still turns red and bold while its other cells stay grey.
        GridCellStyle s;
        if (g.Value(c.Record, QStringLiteral("DESCONSIDERAR")).toString() == QLatin1String("1")) s.Text = QColor(Qt::gray);
        // The difference is rounded before the sign is tested, with halves going away from zero:
        // -0.4 becomes zero and stays plain, -0.5 becomes -1 and is marked. A surplus is not
        // marked.
        if (c.Column == g.ColumnIndex(QStringLiteral("view_RecepcaoFisicaPESO_DIFERENCA")) &&
            std::round(g.Value(c.Record, QStringLiteral("PESO_DIFERENCA")).toDouble()) < 0) {
            s.Text = QColor(Qt::red);
            s.Bold = true;
        }
        return s;
    };
}

// Both queries are reopened for the current note through reabreNaAba. They name the note's
// parameter differently, hence the pairs. The lambda copies the query, the parameter name and the
// note, so it depends neither on the loop variables nor on the header when it runs.
void TF_Nota_Entrada_Detalhe_Novo::reabreRecepcaoFisica() {
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    for (auto [q, parametro] : {std::pair{Q_DivergenciaRecepcaoFisica, "p_sequencial_nota_entrada"},
                                std::pair{Q_DivergenciaRecepcaoFisicaDet, "p_sequencial_nota"}})
        reabreNaAba(q, [q = q, parametro = parametro, nota] {
            q->Close();
            q->ParamByName(QString::fromLatin1(parametro)).setValue(nota);
            q->Open();
        });
}

// The answer is whether the query yields a value at all; what the value is does not matter.
// Without an open header there is no note to ask about, and the answer is false.
bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos() {
    if (!MainTable || !MainTable->Active()) return false;
    return Sql(ExistemItensCompostos_SQL, {{"sequencial_nota_entrada", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}).Value().isValid();
}

// Takes the note's number as an argument, so it is not tied to the record on screen. A missing or
// null status comes back as "D", so callers need no test for an empty one.
QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(qint64 nota) {
    const QVariant v = Sql(RetornaSituacaoNfe_SQL, {{"sequencial_nota_entrada", nota}}).Value();
    return v.isValid() && !v.isNull() ? v.toString() : QStringLiteral("D");
}

// Reopens only the query of the page now shown, so the others keep what they last read until their
// page is opened. The filter on Q_Compra is removed before the early return, and so also when the
// console is off.
void TF_Nota_Entrada_Detalhe_Novo::pgcConferenciaChange(QObject*) {
    Q_Compra->SetFilter(QString());
    Q_Compra->SetFiltered(false);
    if (consoleDivergencia() != 1 || !MainTable || !MainTable->Active()) return;
    const QVariant nota = Campo("SEQUENCIAL_NOTA_ENTRADA").Value();
    // The query is closed before its parameter changes and then opened, so the rows are read
    // afresh for this note.
    const auto reabre = [&nota](platform::db::Query* q) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_nota_entrada")).setValue(nota);
        q->Open();
    };
    TabSheet* pagina = pgcConferencia->ActivePage();
    if (pagina == tbsDivergenciaNota) {
        reabre(Q_Compra);
    } else if (pagina == tbsDivergenciaCompra) {
        reabre(Q_DivergenciaCompra);
        // Has to follow the reopening, since it depends on whether this note has rows. The caption
        // follows SITUACAO: "O" offers to undo the sending, anything else offers to send.
        b_EnviarAnalise->setEnabled(!Q_DivergenciaCompra->IsEmpty());
        b_EnviarAnalise->setText(Campo("SITUACAO").AsString() == QLatin1String("O") ? QStringLiteral("Desfazer Envio")
                                                                                     : QString::fromUtf8("Enviar para Análise"));
    } else if (pagina == tbsDivergenciaResolvida) {
        reabre(Q_ItensOcorencias);
    }
}

}  // namespace purchase
