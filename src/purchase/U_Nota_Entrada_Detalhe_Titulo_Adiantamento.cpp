/*
 * Lists the open advances and contract titles of a supplier group in a multi-select grid and links
 * the picked ones to a purchase note. Abre fills the query and keeps its two keys; FormShow then
 * decides from the rows whether the order column is shown, so Abre has to come first. The button
 * handler also needs `nota` set: it reads the note's key from there, updates the titles in the
 * database and reopens both this list and the note's payables. The two free functions set up the
 * grid and are shared with the V3 dialog.
 */
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include <QVBoxLayout>

#include "frame/C_EntryGrid2.h"
#include "frame/MontagemTela.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_SQL.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

GlobalForm<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento> F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

// Each FieldName must match a column alias of VELMO_COLUNAS_ADIANTAMENTO_SQL, since the grid finds
// its data by name. OC has to stay among them because MostraOrdemCompraAdiantamentos looks that
// column up.
void ColunasAdiantamentos(DBGrid& grid) {
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    grid.AddColumns({{.Caption = QStringLiteral("Empresa"), .FieldName = QStringLiteral("CODIGO_EMPRESA"), .Width = 60},
                         {.Caption = QStringLiteral("Data Emissão"), .FieldName = QStringLiteral("DATA_EMISSAO"), .Width = 85},
                         {.Caption = QStringLiteral("Número Título"), .FieldName = QStringLiteral("NUMERO_TITULO"), .Width = 100},
                         {.Caption = QStringLiteral("Ordem Compra"), .FieldName = QStringLiteral("OC"), .Width = 90},
                         {.Caption = QStringLiteral("Origem"), .FieldName = QStringLiteral("DESCRICAO_ORIGEM"), .Width = 90},
                         {.Caption = QStringLiteral("Vencimento"), .FieldName = QStringLiteral("DATA_VENCIMENTO"), .Width = 85},
                         {.Caption = QStringLiteral("Valor Título"), .FieldName = QStringLiteral("VALOR"), .Width = 90, .Alignment = direita},
                         {.Caption = QStringLiteral("Valor Aberto"), .FieldName = QStringLiteral("VALOR_ABERTO"), .Width = 90, .Alignment = direita},
                         {.Caption = QStringLiteral("Ressarcimento em Aberto"), .FieldName = QStringLiteral("RESSARCIMENTO_ABERTO"), .Width = 140,
                          .Alignment = direita},
                         {.Caption = QStringLiteral("Data Liquidação"), .FieldName = QStringLiteral("DATA_BAIXA"), .Width = 95},
                         {.Caption = QStringLiteral("Fornecedor"), .FieldName = QStringLiteral("CODIGO_FORNECEDOR"), .Width = 75},
                         {.Caption = QStringLiteral("Razão Social"), .FieldName = QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), .Width = 220}});
}

// OC is null in the query unless both the order's year and number are non-zero: 2024 and 15 give
// "2024/15", while 2024 and 0 give nothing and count here as no order. The scan stops at the first
// row that has one.
void MostraOrdemCompraAdiantamentos(DBGrid& grid, platform::db::Query& q) {
    bool comOrdem = false;
    // With the query closed the scan is skipped, so the column ends up hidden and no record is
    // moved.
    if (q.Active())
        for (int r = 0; r < grid.ViewRowCount() && !comOrdem; ++r)
            comOrdem = !grid.Value(grid.RecordOfViewRow(r), QStringLiteral("OC")).toString().trimmed().isEmpty();
    // Set in both directions, so a column hidden for one supplier comes back when a later list has
    // orders.
    grid.SetColumnVisible(grid.ColumnIndex(QStringLiteral("OC")), comOrdem);
    if (q.Active()) q.First();
}

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento"));
    const QString titulo = QStringLiteral("Titulo Adiantamento");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Nota_Entrada_Detalhe_Titulo_Adiantamento = this;
    resize(1100, 420);

    Q_Titulo_Adiantamento = velmo::CriaConsulta(this, "Q_Titulo_Adiantamento", Q_Titulo_Adiantamento_SQL);
    // The formats are applied after each open, when the fields can be looked up, so the reopening
    // done by Abre gets them too. A column missing from the result is passed over.
    Q_Titulo_Adiantamento->AfterOpen = [](platform::db::DataSet& d) {
        for (const char* n : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
            if (auto* f = d.FindField(QString::fromLatin1(n))) f->DisplayFormat = QStringLiteral(",0.00");
    };
    DS_Titulo_Adiantamento = new DataSource(this, QStringLiteral("DS_Titulo_Adiantamento"), Q_Titulo_Adiantamento);

    SpeedButton1 = ToolBar1->AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("Adiciona no Vencimento"));
    // The button is widened to its caption plus 16 pixels before PlaceInOrder lays the toolbar
    // out.
    SpeedButton1->resize(SpeedButton1->fontMetrics().horizontalAdvance(SpeedButton1->text()) + 16, SpeedButton1->height());
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    ToolBar1->PlaceInOrder();

    DBGrid1 = new DBGrid(Panel_Client, QStringLiteral("DBGrid1"), DS_Titulo_Adiantamento);
    Panel::SetAlign(DBGrid1, Align::Client);
    ColunasAdiantamentos(*DBGrid1);
    DBGrid1->SetMultiSelect(true);
    DBGrid1->OnTitleClick = [](Grid& g, int coluna) { velmo::OrdenaPorColuna(g, coluna); };
}

// The keys are stored because SpeedButton1Click calls this again with them after linking. A CNPJ
// that matches no supplier leaves the `fornecedores` expression empty, and so the list.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::Abre(const QVariant& cgcFornecedor, const QVariant& empresa) {
    cgc_ = cgcFornecedor;
    empresa_ = empresa;
    platform::db::Query& q = *Q_Titulo_Adiantamento;
    q.Close();
    q.ParamByName(QStringLiteral("CGC_FORNECEDOR")).setValue(cgc_);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa_);
    q.Open();
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    MostraOrdemCompraAdiantamentos(*DBGrid1, *Q_Titulo_Adiantamento);
}

void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::SpeedButton1Click(QObject*) {
    std::vector<int> linhas = DBGrid1->SelectedRecords();
    if (linhas.empty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), MsgDlgType::mtError, mbOK);
        SetActiveControl(DBGrid1);
        rtl::Abort();
    }
    // Record order makes the first unsettled title in the list the one named in the message,
    // whatever order the rows were picked in.
    std::sort(linhas.begin(), linhas.end());
    // Every picked title is checked before any is taken: an unsettled one takes none.
    platform::db::Query& q = *Q_Titulo_Adiantamento;
    // Only the title keys are carried out of the walk, so the updates below don't depend on the
    // query's current record.
    std::vector<QVariant> titulos;
    {
        platform::db::ControlsOff quieto(q, platform::db::ControlsOff::KeepRecord);
        for (int r : linhas) {
            // Selected records count from 0 and RecNo from 1: the first row, record 0, is RecNo 1.
            q.SetRecNo(r + 1);
            // A null DATA_BAIXA means the title is not settled. Aborting here comes before the
            // first UPDATE, so nothing has to be undone.
            if (q.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
                const QString numero = q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString();
                MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (") + numero +
                               QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!"),
                           MsgDlgType::mtError, mbOK);
                rtl::Abort();
            }
            titulos.push_back(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        }
    }
    const QVariant chave = nota->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // One transaction holds all the updates: three picked titles run three UPDATEs inside it. The
    // statement tests data_baixa again on the stored row, so the value read when the list was
    // opened isn't the only check.
    platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        for (const QVariant& t : titulos) Sql(VinculaAdiantamentoNota_SQL, {{QStringLiteral("nota"), chave}, {QStringLiteral("titulo"), t}}).Exec();
    });
    // Reopening computes the open values again, and the query keeps only those above zero. A title
    // of 1000 with 400 used by notes stays with 600; with 1000 used it drops out. The record
    // numbers in `linhas` no longer hold after this.
    Abre(cgc_, empresa_);
    Q_Titulo_Adiantamento->First();
    // The note screen's own payables query is read again with the same note key, so that it picks
    // up the titles just linked.
    platform::db::Query& pagar = *nota->Q_Titulo_Pagar;
    pagar.Close();
    pagar.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
    pagar.Open();
}

}  // namespace purchase
