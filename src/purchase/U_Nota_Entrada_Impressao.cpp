/*
 * Provides a yes-or-no dialog before printing and a dialog that previews or prints a report of one
 * purchase note. The report layout is built once in the constructor, with the note header in a
 * detail band and its items in a subreport. Each preview or print then takes the key from the note
 * screen, reopens both queries with it and generates the report again. The note screen is reached
 * through its global form and need not exist.
 */
#include "purchase/U_Nota_Entrada_Impressao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "frame/U_Preview.h"
#include "platform/rtl/ScopeExit.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Impressao_SQL.h"

namespace purchase {

using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;
using namespace platform::ui;

namespace {
// Decodes at run time, so it also takes the labels held as plain char pointers in the field table,
// which QStringLiteral cannot. The literals must be UTF-8 for the accents to come out right.
QString tx(const char* t) { return QString::fromUtf8(t); }
}  // namespace

// Nothing is printed here: the two buttons only set a modal result, mrOk or mrCancel, for the
// caller to act on.
TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Impressao"));
    setWindowTitle(tx("Impressão da Nota de Entrada"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(new Label(this, QStringLiteral("Label1"), tx("Confirma a impressão da nota de entrada?")));
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    B_OK = new Button(this, QStringLiteral("B_OK"), tx("&OK"));
    B_OK->ModalResult = mrOk;
    B_Cancela = new Button(this, QStringLiteral("B_Cancela"), tx("&Cancelar"));
    B_Cancela->ModalResult = mrCancel;
    h->addWidget(B_OK);
    h->addWidget(B_Cancela);
    v->addLayout(h);
}

// Creates the queries and the fixed layout. The note key is not bound here but in abre, so one
// dialog can serve several notes in turn.
TF_Rel_Nota_Entrada_Unica::TF_Rel_Nota_Entrada_Unica(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Rel_Nota_Entrada_Unica"));
    setWindowTitle(tx("Relatório da Nota de Entrada"));
    Q_Nota = velmo::CriaConsulta(this, "Q_Nota", Q_NotaUnica_SQL);
    Q_Itens = velmo::CriaConsulta(this, "Q_Itens", Q_ItensNotaUnica_SQL);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new Label(this, QStringLiteral("Label1"), tx("Relatório da nota de entrada atual.")));
    auto* h = new QHBoxLayout;
    h->addStretch(1);
    B_Visualizar = new Button(this, QStringLiteral("B_Visualizar"), tx("&Visualizar"));
    B_Imprimir = new Button(this, QStringLiteral("B_Imprimir"), tx("&Imprimir"));
    B_Sair = new Button(this, QStringLiteral("B_Sair"), tx("&Sair"));
    B_Sair->ModalResult = mrCancel;
    B_Visualizar->OnClick = [this](QObject* s) { B_VisualizarClick(s); };
    B_Imprimir->OnClick = [this](QObject* s) { B_ImprimirClick(s); };
    for (Button* b : {B_Visualizar, B_Imprimir, B_Sair}) h->addWidget(b);
    v->addLayout(h);

    Relatorio = new platform::print::Relatorio(this);
    Relatorio->setObjectName(QStringLiteral("Relatorio"));
    Relatorio->Titulo = tx("Nota de Entrada");
    Relatorio->DataSet = Q_Nota;
    const double largura = Relatorio->LarguraBanda();
    // The height must cover the lowest header row: rows are 20 units apart and the last starts at
    // 130, which ends at 150. Another row needs a taller band.
    auto& cabecalho = Relatorio->adicionaBanda(TipoBanda::Detalhe, QStringLiteral("DetailBand1"), 150);
    ElementoRelatorio titulo = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, 0, 0, largura, tx("NOTA DE ENTRADA"));
    titulo.tamanhoFonte = 14;
    titulo.negrito = true;
    titulo.alinhamento = Qt::AlignHCenter;
    cabecalho.adiciona(titulo);
    // Labels are 100 units wide, so a value that fills its row gets the band width less 100.
    const double resto = largura - 100;
    const struct {
        const char* rotulo;
        const char* campo;
        const char* formato;
        // The positions leave no slack. On the row at 90, the "Série:" label spans 200 to 300 and
        // its value 300 to 360, exactly where "Espécie:" begins, so widening one value means
        // moving what follows it.
        double left, top, width;
    } campos[] = {{"Empresa:", "EMPRESA", "", 0, 30, resto},
                  {"Fornecedor:", "NOME_FORNECEDOR", "", 0, 50, resto},
                  {"CPF/CNPJ:", "CGC_FORNECEDOR", "", 0, 70, resto},
                  {"Nota:", "NOTA_ENTRADA", "", 0, 90, 100},
                  {"Série:", "SERIE", "", 200, 90, 60},
                  {"Espécie:", "ESPECIE", "", 360, 90, 60},
                  {"Emissão:", "DATA_EMISSAO", "dd/mm/yyyy", 0, 110, 100},
                  {"Entrada:", "DATA_ENTRADA", "dd/mm/yyyy", 200, 110, 100},
                  {"Valor Total:", "VALOR_TOTAL", "#,##0.00", 400, 110, 100},
                  {"Chave de Acesso:", "CHAVE_ACESSO", "", 0, 130, resto}};
    // Each entry becomes a bold label at left and a data field 100 units further right. An empty
    // format string leaves the field without a pattern.
    for (const auto& c : campos) {
        ElementoRelatorio r = ElementoRelatorio::Em(ElementoRelatorio::Rotulo, c.left, c.top, 100, tx(c.rotulo));
        r.tamanhoFonte = 9;
        r.negrito = true;
        cabecalho.adiciona(r);
        ElementoRelatorio d = ElementoRelatorio::Em(ElementoRelatorio::Campo, c.left + 100, c.top, c.width);
        d.campo = QString::fromLatin1(c.campo);
        d.formato = QString::fromLatin1(c.formato);
        d.tamanhoFonte = 9;
        cabecalho.adiciona(d);
    }
    // The items hang from the header band as a subreport. Q_Itens is not filtered by the report:
    // it shows the right items because abre binds the same key to both queries.
    auto& itens = cabecalho.adicionaSubRelatorio(QStringLiteral("SubItens"));
    itens.DataSet = Q_Itens;
    auto& titulos = itens.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("ColumnHeaderBand1"), 20);
    auto& linha = itens.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("DetailBand2"), 16);
    platform::print::AdicionaColunas(titulos, linha, largura,
                                     {{"Material", "CODIGO_MATERIAL", 90},
                                      {"Descrição", "DESCRICAO", 300},
                                      {"Quantidade", "QUANTIDADE", 100},
                                      {"Valor Unitário", "VALOR_UNITARIO", 100},
                                      {"Valor Total", "VALOR_TOTAL", 0}});
    // The column list carries only title, field and width, so number formats are added afterwards
    // by matching field names: three decimals for quantity, four for unit price, two for the
    // total. A renamed column would silently lose its format.
    for (auto& e : linha.elementos) {
        if (e->campo == QLatin1String("QUANTIDADE")) e->formato = QStringLiteral("#,##0.000");
        if (e->campo == QLatin1String("VALOR_UNITARIO")) e->formato = QStringLiteral("#,##0.0000");
        if (e->campo == QLatin1String("VALOR_TOTAL")) e->formato = QStringLiteral("#,##0.00");
    }
    platform::print::AdicionaRodapeNumeroPagina(*Relatorio);
}

void TF_Rel_Nota_Entrada_Unica::abre() {
    QVariant chave;
    // The tests run left to right and each protects the next. If one fails, chave stays null; both
    // statements then compare the key with NULL, match nothing, and the report is generated
    // without a note.
    if (auto* d = F_Nota_Entrada_Detalhe_Novo.get(); d && d->MainTable && d->MainTable->Active() && !d->MainTable->IsEmpty())
        chave = d->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    for (auto* q : {Q_Nota, Q_Itens}) {
        // Closing first makes Open run the statement with the new key, and also picks up changes
        // stored since the last report.
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(chave);
        q->Open();
    }
    // Must follow the loop, since the report is generated from the rows of the two open queries.
    Relatorio->Gerar();
}

void TF_Rel_Nota_Entrada_Unica::B_VisualizarClick(QObject*) {
    abre();
    velmo::VisualizaRelatorio(*Relatorio);
}

// Prints without needing an earlier preview, as abre prepares the report afresh each time.
void TF_Rel_Nota_Entrada_Unica::B_ImprimirClick(QObject*) {
    abre();
    Relatorio->Print();
}

}  // namespace purchase
