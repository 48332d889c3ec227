/*
 * Builds a read-only window in its constructor: a block of values of one order item, its
 * quantities, and a grid of notes with totals. The upper two blocks are bound to a data source
 * borrowed from the note screen, so they follow that screen's current order item. The grid has its
 * own query, Q_Notas, which is created here but not opened by this code; the caller gives it its
 * parameters and opens it. The class is registered under its name so that it can be created from
 * that text.
 */
#include "purchase/U_Nota_Entrada_Detalhe_OC_Novo.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "platform/ui/Screens.h"
#include "purchase/OrdemCompraNota_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using namespace platform::ui;

TF_Nota_Entrada_Detalhe_OC_Novo::TF_Nota_Entrada_Detalhe_OC_Novo(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_OC_Novo"));
    setWindowTitle(QStringLiteral("Notas de Entrada vinculadas ao Item da Ordem de Compra"));
    resize(1000, 520);
    // Nothing can be added or saved in this window, so the inherited buttons for both are hidden.
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    auto* nota = F_Nota_Entrada_Detalhe_Novo.Assigned() ? &*F_Nota_Entrada_Detalhe_Novo : nullptr;
    // The note screen owns the shared data source, so it has to outlive this window. Without a
    // note screen, an own source with no dataset stands in, so that the bound texts below still
    // get a valid pointer and just have nothing to show.
    DS_ItensOrdemCompra = nota ? nota->DS_ItensOrdemCompra : new DataSource(this, QStringLiteral("DS_ItensOrdemCompra"), nullptr);
    auto* v = new QVBoxLayout(Panel_Client);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new Panel(Panel_Client, QStringLiteral("Panel1"));
    auto* g = new QGridLayout(topo);
    g->addWidget(new Label(topo, QStringLiteral("Label1"), QStringLiteral("Material")), 0, 0);
    // A plain label, not a bound text: it stays empty until the caller sets it. It spans five grid
    // columns to leave room for a long description.
    DBText3 = new Label(topo, QStringLiteral("DBText3"), QString());
    g->addWidget(DBText3, 0, 1, 1, 5);
    // Next free grid column, shared by the calls to valor through the reference capture.
    int coluna = 0;
    const auto valor = [&](int linha, const char* titulo, const char* campo, const char* nome) {
        g->addWidget(new Label(topo, {}, QString::fromUtf8(titulo)), linha, coluna);
        auto* t = new DBText(topo, QString::fromLatin1(nome), DS_ItensOrdemCompra, QString::fromLatin1(campo));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(110);
        g->addWidget(t, linha, coluna + 1);
        // Each value takes two columns, title and text, and a row holds four pairs. The column
        // runs 0, 2, 4, 6 and then (6 + 2) % 8 = 0, which is where the first value of row 2
        // starts. The row itself is passed by the caller, so a fifth value given row 1 would land
        // on top of the first.
        coluna = (coluna + 2) % 8;
        return t;
    };
    // The order of these calls fixes the places on the screen: four on row 1, three on row 2.
    // Moving or adding one shifts those after it.
    DBTextOrdem = valor(1, "Ano / Ordem Compra", "ANO_NUMERO_ORDEM_COMPRA", "DBText1");
    DBTextUnitario = valor(1, "Valor Unitário", "VALOR_UNITARIO", "DBText2");
    DBTextImpostos = valor(1, "Impostos", "VALOR_IMPOSTOS", "DBText4");
    DBTextFrete = valor(1, "Frete", "FRETE", "DBText5");
    DBTextAcrescimos = valor(2, "Acréscimos", "ACRESCIMO_VALOR", "DBText6");
    DBTextDescontos = valor(2, "Descontos", "DESCONTO_VALOR", "DBText7");
    DBTextTotal = valor(2, "Valor Total", "VALOR_TOTAL", "DBText8");
    v->addWidget(topo);
    auto* quantidades = new GroupBox(Panel_Client, QStringLiteral("GroupBox1"), QString());
    auto* gq = new QGridLayout(quantidades);
    // Unlike valor, this takes its column from the caller, which has to step by two (0, 2, 4)
    // because the title sits at c and the value at c + 1.
    const auto quantidade = [&](int c, const char* titulo, const char* campo, const char* nome) {
        gq->addWidget(new Label(quantidades, {}, QString::fromUtf8(titulo)), 0, c);
        auto* t = new DBText(quantidades, QString::fromLatin1(nome), DS_ItensOrdemCompra, QString::fromLatin1(campo));
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(130);
        gq->addWidget(t, 0, c + 1);
        return t;
    };
    DBTextComprada = quantidade(0, "Quantidade Comprada", "QUANTIDADE", "DBText9");
    DBTextRecebida = quantidade(2, "Quantidade Recebida", "QUANTIDADE_RECEBIDA", "DBText10");
    DBTextSaldo = quantidade(4, "Saldo", "QUANTIDADE_SALDO", "DBText11");
    v->addWidget(quantidades);
    auto* notas = new GroupBox(Panel_Client, QStringLiteral("GroupBox2"), QStringLiteral(" Notas de Entrada "));
    auto* gn = new QVBoxLayout(notas);
    Q_Notas = velmo::CriaConsulta(this, "Q_Notas", Q_Notas_SQL);
    // Display formats belong to the field objects, so they are set after each open, when the
    // fields are there. FindField gives null for a column the statement does not return, and the
    // test then skips it. The handler touches only the dataset passed in and captures nothing.
    Q_Notas->AfterOpen = [](platform::db::DataSet& d) {
        if (auto* f = d.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral(",0.00;-,0.00");
        if (auto* f = d.FindField(QStringLiteral("VALOR_UNITARIO"))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Notas = new DataSource(this, QStringLiteral("DS_Notas"), Q_Notas);
    grdNotas = new DBGrid(notas, QStringLiteral("grdNotas"), DS_Notas);
    grdNotas->ReadOnly = true;
    // Each FieldName has to match a column of Q_Notas_SQL. Captions with accents go through
    // fromUtf8, the plain ones through QStringLiteral.
    AddColumns(grdNotas, {{.Caption = QStringLiteral("Mod."), .FieldName = QStringLiteral("MODELO"), .Width = 40},
                          {.Caption = QStringLiteral("Esp."), .FieldName = QStringLiteral("ESPECIE"), .Width = 40},
                          {.Caption = QString::fromUtf8("Série"), .FieldName = QStringLiteral("SERIE"), .Width = 40},
                          {.Caption = QStringLiteral("Documento"), .FieldName = QStringLiteral("DOCUMENTO"), .Width = 80},
                          {.Caption = QString::fromUtf8("Emissão"), .FieldName = QStringLiteral("DATA_EMISSAO"), .Width = 80},
                          {.Caption = QStringLiteral("Entrada"), .FieldName = QStringLiteral("DATA_ENTRADA"), .Width = 80},
                          {.Caption = QString::fromUtf8("Situação"), .FieldName = QStringLiteral("DESCRICAO_SITUACAO"), .Width = 90},
                          {.Caption = QStringLiteral("Remetente"), .FieldName = QStringLiteral("REMETENTE"), .Width = 70},
                          {.Caption = QString::fromUtf8("Razão Social"), .FieldName = QStringLiteral("RAZAO_SOCIAL"), .Width = 200},
                          {.Caption = QStringLiteral("Quantidade"), .FieldName = QStringLiteral("QUANTIDADE"), .Width = 90},
                          {.Caption = QStringLiteral("Unid."), .FieldName = QStringLiteral("CODIGO_UNIDADE_MEDIDA"), .Width = 40},
                          {.Caption = QString::fromUtf8("Unitário"), .FieldName = QStringLiteral("VALOR_UNITARIO"), .Width = 80},
                          {.Caption = QStringLiteral("Valor Total"), .FieldName = QStringLiteral("VALOR_TOTAL"), .Width = 90}});
    // The footer sums two of the columns above, found by field name. The quantity asks for four
    // decimals so that fractional units are not rounded away; the total keeps the grid's default.
    // ShowFooter must be on for the sums to be seen.
    grdNotas->Summaries = {{.Column = QStringLiteral("QUANTIDADE"), .Decimals = 4}, {.Column = QStringLiteral("VALOR_TOTAL")}};
    grdNotas->ShowFooter = true;
    gn->addWidget(grdNotas);
    // The stretch of 1 gives the grid the height left over when the window grows; the two blocks
    // above keep theirs.
    v->addWidget(notas, 1);
}

void RegistraHistoricoOrdemCompra() {
    // The text is the key under which the window is asked for, so it must stay equal to the name
    // callers use; a mismatch would show only at run time.
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_OC_Novo"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_OC_Novo>(dono); }});
}

}  // namespace purchase
