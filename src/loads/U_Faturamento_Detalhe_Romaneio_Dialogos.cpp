/*
 * Builds the load detail's modal dialogs and registers them by name, each with the one request
 * type it accepts. An opening request goes first to the dialog's receiving method, which either
 * loads a query for the given load or hands a list's current row to the inherited editor; the show
 * handler then finishes what depends on that data. The pallet dialog writes its own SQL from a
 * cached list and reports the total through a callback. The freight dialog edits the billing
 * screen's own load row and takes its permissions from the detail's freight object. The box list
 * is read-only, and the toll voucher dialog edits whichever row its request points to.
 */
#include "loads/U_Faturamento_Detalhe_Romaneio_Dialogos.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "frame/U_Telas.h"
#include "loads/U_Faturamento_Detalhe_Romaneio.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

// Decoding as UTF-8 keeps accented text inside an SQL constant intact.
QString sqlDialogo(const char* sql) { return QString::fromUtf8(sql); }

// The query is created closed on the connection Data_Base; the dialog opens it once its parameters
// are known. The dialog is passed as owner, and no code here deletes the query.
Query* consultaDialogo(Form* dono, const char* nome, const char* sql) {
    auto* q = new Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(sqlDialogo(sql));
    return q;
}

// The constructor installs the layout on pai, and a Qt widget takes just one layout, so call this
// once per panel.
QGridLayout* gradeDialogo(QWidget* pai) {
    auto* g = new QGridLayout(pai);
    g->setContentsMargins(6, 6, 6, 6);
    return g;
}

// The minimum width is taken from the text given here, so the grid layout cannot cut the caption.
// A text set later does not widen that minimum.
Label* rotuloDialogo(QWidget* pai, const char* nome, const char* texto) {
    auto* l = new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    l->setMinimumWidth(l->sizeHint().width());
    return l;
}

}  // namespace

// ---- pallets -------------------------------------------------------------------------------

TF_ControlePallet::TF_ControlePallet(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_ControlePallet"));
    setWindowTitle(QStringLiteral("Controle Pallet's"));
    resize(720, 420);
    SpeedButton1 = ToolBar1->AddButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Grava"), QStringLiteral("Gravar"));
    // The query is only prepared here; Abre gives it the load and opens it.
    q_pedidos = consultaDialogo(this, "q_pedidos", Q_ControlePallet_Pedidos_SQL);
    // The dialog writes the quantities itself; the cache only holds what is typed.
    semEscrita_ = std::make_unique<platform::db::UpdateSql>();
    // With cached updates a posted cell stays in memory, and the empty UpdateSql has no statement
    // to send. The query gets a raw pointer, so semEscrita_ must keep the object alive.
    q_pedidos->CachedUpdates = true;
    q_pedidos->UpdateObject = semEscrita_.get();
    ds_pedidos = new DataSource(this, QStringLiteral("ds_pedidos"), q_pedidos);
    auto* l = new QVBoxLayout(Panel_Client);
    grdPedidos = new Grid(Panel_Client, QStringLiteral("grdPedidos"), ds_pedidos);
    // The quantity is the one column open for typing; the others identify the order.
    AddColumns(grdPedidos, {
        {.Caption = "Pedido", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 70},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 280},
        {.Caption = "Cidade", .FieldName = "CIDADE", .Width = 150},
        {.Name = "grdPedidosQtdePallet", .Caption = "Qtde. Pallet", .FieldName = "QUANTIDADE_PALLET", .Width = 80,
         .Editing = true, .Alignment = Qt::AlignRight | Qt::AlignVCenter, .Decimals = 0},
    });
    l->addWidget(grdPedidos);
    // Selected cells are painted white on dark blue; the others get a default style, which leaves
    // them as the grid draws them.
    grdPedidos->OnCellStyle = [](Grid&, const GridCell& c) {
        GridCellStyle s;
        if (c.Selected) {
            s.Text = QColor(Qt::white);
            s.Background = QColor(10, 36, 106);
        }
        return s;
    };
    // The check may both replace the typed value and refuse it, so it receives the two by
    // reference along with the record of the cell.
    grdPedidos->OnValidate = [this](Grid&, const GridCell& c, QVariant& valor, QString& erro) {
        grdPedidosQtdePalletPropertiesValidate(c.Record, valor, erro);
    };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
}

// Called with the load before the dialog is used. The query is closed before its parameter
// changes, so the list that opens belongs to the new load.
void TF_ControlePallet::Abre(const velmo::telas::ControlePalletRomaneio& pedido) {
    // The callback may be empty; SpeedButton1Click tests it before the call.
    vAtualizaQtde = pedido.atualiza;
    q_pedidos->Close();
    q_pedidos->ParamByName(QStringLiteral("P_ROMANEIO")).setValue(pedido.romaneio);
    q_pedidos->Open();
}

// Looks up the order's product classification at each check and then decides between forcing zero,
// refusing and accepting. With CSO 0 and CCO 3 a typed 5 becomes "0" and is accepted; with CSO 2 a
// typed 5 stays and a typed 0 is refused.
void TF_ControlePallet::grdPedidosQtdePalletPropertiesValidate(int record, QVariant& valor, QString& erro) {
    Sql s(sqlDialogo(Q_ControlePallet_Classificacao_SQL));
    Query& q = s.Bind("SEQUENCIAL_PEDIDO", grdPedidos->Value(record, QStringLiteral("SEQUENCIAL_PEDIDO"))).Open();
    // An order where both counts are zero does not fall in this case and goes through the ordinary
    // check below.
    if (q.FieldByName(QStringLiteral("CSO")).AsInteger() == 0 && q.FieldByName(QStringLiteral("CCO")).AsInteger() > 0) {
        valor = QStringLiteral("0");
        MessageDlg(QStringLiteral("Atenção! Não é permitido informar quantidade de pallets em pedidos que possuam apenas Produtos "
                                  "Carne com Osso!"),
                   MsgDlgType::mtInformation, mbOK);
        // Leaves with erro untouched: the forced "0" has to be accepted, and the check below would
        // refuse it.
        return;
    }
    // Text that is not a number converts to 0, so it is refused here as well.
    if (valor.toString().trimmed().isEmpty() || valor.toDouble() <= 0) erro = QStringLiteral("Informe um valor maior que zero!");
}

// Writes the typed quantities order by order, then their sum on the load, and closes. For
// quantities 3, 0 and 5 two orders are written, the load gets 8 and the callback receives 8.
void TF_ControlePallet::SpeedButton1Click(QObject*) {
    // Settles a cell still being edited, so that its quantity takes part in the loop.
    q_pedidos->CheckBrowseMode();
    long long total = 0;
    for (q_pedidos->First(); !q_pedidos->Eof(); q_pedidos->Next()) {
        const long long qtde = q_pedidos->FieldByName(QStringLiteral("QUANTIDADE_PALLET")).AsInteger();
        // An order with no quantity is skipped, so what is stored for it stays as it is.
        if (qtde <= 0) continue;
        total += qtde;
        Sql(sqlDialogo(Q_ControlePallet_GravaPedido_SQL))
            .Bind("QUANTIDADE_PALLET", qtde)
            .Bind("SEQUENCIAL_PEDIDO", q_pedidos->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger())
            .Exec();
    }
    // Without a positive quantity neither the load nor the caller is touched. A total above zero
    // also proves that the list had a row, which the load number below is read from.
    if (total > 0) {
        Sql(sqlDialogo(Q_ControlePallet_GravaRomaneio_SQL))
            .Bind("QUANTIDADE_PALLET", total)
            .Bind("SEQUENCIAL_ROMANEIO", q_pedidos->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger())
            .Exec();
        // Calling an empty std::function throws, hence the test.
        if (vAtualizaQtde) vAtualizaQtde(this, int(total));
    }
    // The quantities are already stored by the statements above; dropping the cache leaves no
    // pending change behind when the dialog closes.
    q_pedidos->CancelUpdates();
    Close();
}

// ---- freight values ------------------------------------------------------------------------

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(Form* owner) : TF_DetailGrid2(owner) {
    // The editors are bound to the billing screen's load row, so what is typed here lands in the
    // same record the load detail shows. If that screen does not exist, the source is null and the
    // editors stay unbound.
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_Romaneio_Frete"));
    setWindowTitle(QStringLiteral("Valor Frete"));
    resize(460, 330);
    // The dialog edits the one load it is given, so both ways to add a record are hidden.
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    DataSource* ds = billing::F_Faturamento ? billing::F_Faturamento->ds_Romaneio : nullptr;
    auto* g = gradeDialogo(Panel_Client);
    // Saves repeating the panel and the source; the editors differ just in name and field.
    auto numero = [this, ds](const char* nome, const char* campo) {
        return new DBNumberEdit(Panel_Client, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    g->addWidget(lblValorFrete = rotuloDialogo(Panel_Client, "lblValorFrete", "Valor Frete (KG)"), 0, 0);
    g->addWidget(edtValorFrete = numero("edtValorFrete", "VALOR_FRETE_TABELA"), 0, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblValorDescarga", "Valor Descarga"), 1, 0);
    g->addWidget(edtValorDescarga = numero("edtValorDescarga", "VALOR_DESCARGA"), 1, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblValorPedagio", "Valor Pedágio"), 2, 0);
    g->addWidget(edtValorPedagio = numero("edtValorPedagio", "VALOR_PEDAGIO"), 2, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblValorSeguro", "Valor Seguro"), 3, 0);
    g->addWidget(edtValorSeguro = numero("edtValorSeguro", "VALOR_SEGURO"), 3, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblDespesaAdicional", "Despesa Adicional"), 4, 0);
    g->addWidget(edtDespesaAdicional = numero("edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE"), 4, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblJustificativa", "Justificativa"), 5, 0);
    memJustificativa = new DBMemo(Panel_Client, QStringLiteral("memJustificativa"), ds, QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"));
    g->addWidget(memJustificativa, 5, 1);
    // The row of the justification memo takes the spare height, and the number rows keep theirs.
    g->setRowStretch(5, 1);
    edtValorFrete->OnExit = [this](QObject* s) { edtValorFreteExit(s); };
}

// The request carries a general list pointer. If it is not a Query the cast gives null and nothing
// is prepared.
void TF_Faturamento_Detalhe_Romaneio_Frete::EditaRegistro(const velmo::telas::AlteraRegistro& pedido) {
    auto* lista = dynamic_cast<Query*>(pedido.lista);
    if (lista) PreparaAlteracao(lista);
}

// Adapts the dialog to the freight rules the load detail has already worked out, so it depends on
// FreteRomaneio::AtualizaValoresTela having run before.
void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(QObject* sender) {
    // Set before the inherited handler runs, so that the handler already finds the first field.
    FirstTabField = edtValorFrete;
    TF_DetailGrid2::FormShow(sender);
    // Without an open load detail there are no rules to apply, and the caption and editors stay as
    // built.
    FreteRomaneio* frete = F_Faturamento_Detalhe_Romaneio ? F_Faturamento_Detalhe_Romaneio->Frete : nullptr;
    if (!frete) return;
    Query& q = *frete->Q_ValoresTelaAutomatico;
    // The caption follows the query's label, and the built-in text stays when the query is closed,
    // empty or has a blank label.
    if (q.Active() && !q.IsEmpty() && !q.FieldByName(QStringLiteral("LABEL_FRETE")).AsString().isEmpty())
        lblValorFrete->setText(q.FieldByName(QStringLiteral("LABEL_FRETE")).AsString());
    // Four amounts are locked or freed by the detail's flags. The freight rate is not in this
    // table and stays editable.
    const std::pair<DBNumberEdit*, bool> campos[] = {{edtValorDescarga, frete->vPermiteAlterarDescarga},
                                                     {edtValorPedagio, frete->vPermiteAlterarPedagio},
                                                     {edtValorSeguro, frete->vPermiteAlterarSeguro},
                                                     {edtDespesaAdicional, frete->vPermiteAlterarDespAdic}};
    for (const auto& [e, permite] : campos) {
        // The colour follows the lock, so the user sees which amounts can be typed.
        e->SetReadOnly(!permite);
        SetColor(e, permite ? clWindow() : clBtnFace());
    }
}

// The typed rate is committed to the field first; then the load's freight is compared with the
// container's. Passing false means that accepting the container's value starts no recalculation
// here.
void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit(QObject*) {
    edtValorFrete->CommitPendingEdit();
    if (F_Faturamento_Detalhe_Romaneio && F_Faturamento_Detalhe_Romaneio->Frete)
        F_Faturamento_Detalhe_Romaneio->Frete->validarFreteContainer(false);
}

// ---- storage remittance boxes --------------------------------------------------------------

TF_Faturamento_Detalhe_Romaneio_Remessa::TF_Faturamento_Detalhe_Romaneio_Remessa(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_Romaneio_Remessa"));
    setWindowTitle(QStringLiteral("Detalhes Pedidos Remessa Armazenagem"));
    resize(820, 480);
    Q_Item_Pedido_Lote = consultaDialogo(this, "Q_Item_Pedido_Lote", Q_Item_Pedido_Lote_SQL);
    // Assigned before the first opening, as this handler fills the three total labels.
    Q_Item_Pedido_Lote->AfterOpen = [this](DataSet& d) { Q_Item_Pedido_LoteAfterOpen(d); };
    DS_Item_Pedido_Lote = new DataSource(this, QStringLiteral("DS_Item_Pedido_Lote"), Q_Item_Pedido_Lote);
    auto* l = new QVBoxLayout(Panel_Client);
    grdCaixas = new Grid(Panel_Client, QStringLiteral("grdCaixas"), DS_Item_Pedido_Lote);
    grdCaixas->ReadOnly = true;
    // The order and product columns are hidden because FormShow groups by them, and the group rows
    // already show their values.
    AddColumns(grdCaixas, {
        {.Caption = "Pedido", .FieldName = "SEQUENCIAL_PEDIDO", .Width = 70, .Visible = false},
        {.Caption = "Produto", .FieldName = "PRODUTO", .Width = 220, .Visible = false},
        {.Caption = "Código Barra", .FieldName = "ID_LOTE", .Width = 120},
        {.Caption = "Peso", .FieldName = "PESO", .Width = 80, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
        {.Caption = "Número Caixa", .FieldName = "NUMERO_CAIXA", .Width = 90},
        {.Caption = "Data Produção", .FieldName = "DATA_PRODUCAO", .Width = 100},
        {.Caption = "Quantidade", .FieldName = "QUANTIDADE", .Width = 70, .Alignment = Qt::AlignRight | Qt::AlignVCenter},
    });
    grdCaixas->ShowFooter = true;
    AddSummaries(grdCaixas, {{.Column = "PESO", .Decimals = 3}, {.Column = "QUANTIDADE", .Decimals = 0}});
    l->addWidget(grdCaixas, 1);
    // Created without a parent because the panel already has the vertical layout, which takes this
    // one over in addLayout.
    auto* g = new QGridLayout;
    l->addLayout(g);
    g->addWidget(rotuloDialogo(Panel_Client, "lblPesoTotalTit", "Peso Total"), 0, 0);
    g->addWidget(lblPesoTotal = new Label(Panel_Client, QStringLiteral("lblPesoTotal")), 0, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblQuantidadeTit", "Quantidade"), 0, 2);
    g->addWidget(lblQuantidade = new Label(Panel_Client, QStringLiteral("lblQuantidade")), 0, 3);
    g->addWidget(rotuloDialogo(Panel_Client, "lblMediaTit", "Média Peso Unidade"), 0, 4);
    g->addWidget(lblMedia = new Label(Panel_Client, QStringLiteral("lblMedia")), 0, 5);
}

// Reopening for the given load also refreshes the totals, through the AfterOpen handler.
void TF_Faturamento_Detalhe_Romaneio_Remessa::Abre(const velmo::telas::CaixasRomaneio& pedido) {
    Q_Item_Pedido_Lote->Close();
    Q_Item_Pedido_Lote->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(pedido.romaneio);
    Q_Item_Pedido_Lote->Open();
}

// Sets the formats and then fills the labels from the current row, where the query delivers the
// totals ready; nothing is added up here.
void TF_Faturamento_Detalhe_Romaneio_Remessa::Q_Item_Pedido_LoteAfterOpen(DataSet& d) {
    // The formats must be in place before DisplayText is read below.
    for (auto [campo, formato] : {std::pair{"PESO", "0.000"}, std::pair{"PESO_TOTAL", ",0.000"}, std::pair{"QUANTIDADE_UNIDADE", "0"},
                                  std::pair{"MEDIA_PESO_UNIDADE", ",0.000"}})
        d.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QString::fromLatin1(formato);
    // Over all rows; a load without boxes has none of them.
    const bool vazio = d.IsEmpty();
    // An empty list has no row to read, so a literal zero is run through the same format: the
    // weight labels then show zero with three decimals and the quantity a plain 0.
    auto texto = [&d, vazio](const char* campo, const char* formato) {
        return vazio ? d.FieldByName(QString::fromLatin1(campo)).DisplayTextOf(QStringLiteral("0"), QString::fromLatin1(formato))
                     : d.FieldByName(QString::fromLatin1(campo)).DisplayText();
    };
    lblPesoTotal->setText(texto("PESO_TOTAL", ",0.000"));
    lblQuantidade->setText(texto("QUANTIDADE_UNIDADE", "0"));
    lblMedia->setText(texto("MEDIA_PESO_UNIDADE", ",0.000"));
}

// Groups the boxes by order and, inside it, by product, and opens the groups so that the boxes are
// visible at once.
void TF_Faturamento_Detalhe_Romaneio_Remessa::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    grdCaixas->GroupBy({QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("PRODUTO")});
    grdCaixas->ExpandAll(true);
}

// ---- toll voucher --------------------------------------------------------------------------

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(Form* owner) : TF_DetailGrid5(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_RomaneioValePedagio"));
    setWindowTitle(QStringLiteral("Detalhes CT-e Vale Pedagio"));
    resize(520, 300);
    Q_TipoValePedagio = consultaDialogo(this, "Q_TipoValePedagio", Q_TipoValePedagio_SQL);
    Q_CombinacaoVeicular = consultaDialogo(this, "Q_CombinacaoVeicular", Q_CombinacaoVeicular_SQL);
    DS_TipoValePedagio = new DataSource(this, QStringLiteral("DS_TipoValePedagio"), Q_TipoValePedagio);
    DS_CombinacaoVeicular = new DataSource(this, QStringLiteral("DS_CombinacaoVeicular"), Q_CombinacaoVeicular);
    // Starts without a dataset, since the voucher list arrives with the request. The editors can
    // still be bound to it now, and FormShow tests for the dataset before using it.
    DS_Vale = new DataSource(this, QStringLiteral("DS_Vale"), nullptr);
    ListSource = DS_Vale;
    auto* g = gradeDialogo(Panel_Client);
    // Typed letters are turned into capitals in all four text editors of the voucher.
    auto edit = [this](const char* nome, const char* campo) {
        auto* e = new DBEdit(Panel_Client, QString::fromLatin1(nome), DS_Vale, QString::fromLatin1(campo));
        e->SetCharCase(CharCase::Upper);
        return e;
    };
    // The voucher stores the CODIGO of the chosen row while the box shows its DESCRICAO.
    auto combo = [this](const char* nome, const char* campo, DataSource* lista) {
        auto* c = new DBLookupComboBox(Panel_Client, QString::fromLatin1(nome), DS_Vale, QString::fromLatin1(campo));
        c->ListSource = lista;
        c->KeyField = QStringLiteral("CODIGO");
        c->ListField = QStringLiteral("DESCRICAO");
        return c;
    };
    g->addWidget(rotuloDialogo(Panel_Client, "lblFornecedorCnpj", "CNPJ Fornecedor"), 0, 0);
    g->addWidget(edtFornecedorCnpj = edit("edtFornecedorCnpj", "FORNECEDOR_CNPJ"), 0, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblNumComprovante", "Número Comprovante"), 1, 0);
    g->addWidget(edtNumComprovante = edit("edtNumComprovante", "NUM_COMPROVANTE"), 1, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblResponsavelCnpj", "CNPJ Responsável Pagamento"), 2, 0);
    g->addWidget(edtResponsavelCnpj = edit("edtResponsavelCnpj", "RESPONSAVEL_CNPJ"), 2, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblValor", "Valor Vale Pedágio"), 3, 0);
    g->addWidget(edtValor = edit("edtValor", "VALOR"), 3, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblTipo", "Tipo"), 4, 0);
    g->addWidget(cmbTipo = combo("cmbTipo", "TIPO", DS_TipoValePedagio), 4, 1);
    g->addWidget(rotuloDialogo(Panel_Client, "lblCombinacao", "Combinação Veicular"), 5, 0);
    g->addWidget(cmbCombinacao = combo("cmbCombinacao", "COMBINACAO_VEICULAR", DS_CombinacaoVeicular), 5, 1);
    g->setRowStretch(6, 1);
    // Called last because it reads edtFornecedorCnpj, which must exist by then. Inside a
    // constructor a virtual call reaches this class's own version.
    FormCreate(this);
}

// A list that is not a Query is ignored, and the dialog then has no voucher prepared.
void TF_Faturamento_Detalhe_RomaneioValePedagio::EditaRegistro(const velmo::telas::AlteraRegistro& pedido) {
    auto* lista = dynamic_cast<Query*>(pedido.lista);
    if (!lista) return;
    PreparaAlteracao(lista);
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormCreate(QObject*) { FirstTabField = edtFornecedorCnpj; }

// Reads both choice lists again at each showing, so an entry added since the last one appears. The
// masks are applied here and not in the constructor because the fields are known only once the
// voucher list is attached.
void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(QObject* sender) {
    TF_DetailGrid5::FormShow(sender);
    for (Query* q : {Q_TipoValePedagio, Q_CombinacaoVeicular}) {
        q->Close();
        q->Open();
    }
    // The CNPJs are typed under the mask their fields carry.
    if (DataSet* d = DS_Vale->DataSet())
        for (DBEdit* e : {edtFornecedorCnpj, edtResponsavelCnpj})
            if (platform::db::Field* f = d->FindField(e->DataField); f && !f->EditMask.isEmpty())
                e->SetEditMask(TF_Faturamento_Detalhe_Romaneio::MascaraEdicao(f->EditMask));
}

// ---- registration --------------------------------------------------------------------------

namespace {

// A modal dialog under its name, taking its one intent.
template <class Tela, class Intent>
void registraDialogo(const char* nome, void (Tela::*recebe)(const Intent&)) {
    // The factory builds the dialog when it is asked for, not at registration. The intent type is
    // deduced from the receiving method's signature.
    ScreenDef def{nome, [](Form* dono) { return Form::Create<Tela>(dono); }, ModalRule::Modal, {}};
    def.Takes<Intent, Tela>(recebe);
    // The definition is moved because it is not used again here.
    ScreenRegistry::Register(std::move(def));
}

}  // namespace

// A dialog can be opened by its name only after this has run. Two of them take the same request
// type, AlteraRegistro, and are told apart by name alone.
void RegistraDialogosDetalheRomaneio() {
    registraDialogo(velmo::telas::kControlePallet, &TF_ControlePallet::Abre);
    registraDialogo(velmo::telas::kDetalheRomaneioFrete, &TF_Faturamento_Detalhe_Romaneio_Frete::EditaRegistro);
    registraDialogo(velmo::telas::kDetalheRomaneioRemessa, &TF_Faturamento_Detalhe_Romaneio_Remessa::Abre);
    registraDialogo(velmo::telas::kDetalheRomaneioValePedagio, &TF_Faturamento_Detalhe_RomaneioValePedagio::EditaRegistro);
}

}  // namespace loads
