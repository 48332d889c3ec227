// The " Romaneio " tab of the billing screen: a load is built in memory from orders whose
// expedition is finished and written with its orders in one transaction; and the checks that
// every post of a row of the load list runs.
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "billing/U_ConsultaClienteSefaz.h"
#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_SQL.h"
#include "frame/U_Cadastros.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/U_DigitacaoPedido_Servicos.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace billing {

using namespace platform::ui;
using platform::db::Database;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::MemTable;
using platform::db::Sql;

namespace {

const char kNovo[] = "Novo";

// Put in place of the marker of Q_PedidosExpedidos_SQL only while the load holds orders; the keys
// are bound.
const char kFiltroAdicionados[] =
    " AND P.SEQUENCIAL_PEDIDO <> ALL (CAST(string_to_array(:PEDIDOS_ADICIONADOS, ',') AS numeric[])) ";

bool vazio(const Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
QVariant numeroOuNulo(const Field& f) { return vazio(f) ? QVariant() : QVariant(f.AsInteger()); }
QVariant textoOuNulo(const Field& f) { return vazio(f) ? QVariant() : QVariant(f.AsString()); }

// The modality outside 2 and 9 (empty counts as 0) asks for carrier, crew and weighing.
bool modalidadeComTransporte(DataSet& ds) {
    long long m = ds.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsInteger();
    return m != 2 && m != 9;
}

void foca(Form* tela, const char* nome) {
    if (!tela) return;
    if (auto* w = tela->findChild<QWidget*>(QString::fromLatin1(nome)))
        if (w->isVisible() && w->isEnabled()) w->setFocus();
}

}  // namespace

// ---- construction ------------------------------------------------------------------------

void TF_Faturamento::montaRomaneio() {
    auto query = [this](const QString& nome, const QString& sql) {
        auto* q = new Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(nome);
        q->SetSql(sql);
        return q;
    };
    PedidosExpedidosSQL = QString::fromUtf8(Q_PedidosExpedidos_SQL);
    Q_PedidosExpedidos = query(QStringLiteral("Q_PedidosExpedidos"), PedidosExpedidosSQL);
    Q_PedidosExpedidos->CachedUpdates = true;
    Q_RomaneiosNaoFaturados = query(QStringLiteral("Q_RomaneiosNaoFaturados"), QString::fromUtf8(Q_RomaneiosNaoFaturados_SQL));
    Q_BuscaRomaneio = query(QStringLiteral("Q_BuscaRomaneio"), QString::fromUtf8(Q_BuscaRomaneio_SQL));
    Q_BuscaPedidosRomaneio = query(QStringLiteral("Q_BuscaPedidosRomaneio"),
                                   QString::fromUtf8(Q_BuscaPedidosRomaneio_SQL));
    Q_ModalidadePadrao = query(QStringLiteral("Q_ModalidadePadrao"),
                               QString::fromUtf8(Q_ModalidadePadrao_SQL));
    // The user's own row: equality, so that a "_" in a user name matches nobody else.
    Q_VerificaPermissao = query(QStringLiteral("Q_VerificaPermissao"),
                                QString::fromUtf8(Q_VerificaPermissao_SQL));
    Q_RomaneioTMP = new MemTable(this);
    Q_RomaneioTMP->setObjectName(QStringLiteral("Q_RomaneioTMP"));
    Q_Pedido_RomaneioTMP = new MemTable(this);
    Q_Pedido_RomaneioTMP->setObjectName(QStringLiteral("Q_Pedido_RomaneioTMP"));
    ds_PedidosExpedidos = new DataSource(this, QStringLiteral("ds_PedidosExpedidos"), Q_PedidosExpedidos);
    ds_RomaneiosNaoFaturados = new DataSource(this, QStringLiteral("ds_RomaneiosNaoFaturados"), Q_RomaneiosNaoFaturados);
    ds_RomaneioTMP = new DataSource(this, QStringLiteral("ds_RomaneioTMP"), Q_RomaneioTMP);
    ds_Pedido_RomaneioTMP = new DataSource(this, QStringLiteral("ds_Pedido_RomaneioTMP"), Q_Pedido_RomaneioTMP);
    ds_ModalidadePadrao = new DataSource(this, QStringLiteral("ds_ModalidadePadrao"), Q_ModalidadePadrao);
    Q_RomaneioTMP->OnNewRecord = [this](DataSet& ds) { Q_RomaneioTMPNewRecord(ds); };
    Q_RomaneioTMP->AfterEdit = [this](DataSet& ds) { Q_RomaneioTMPAfterEdit(ds); };
    Q_RomaneiosNaoFaturados->BeforeOpen = [this](DataSet& ds) { Q_RomaneiosNaoFaturadosBeforeOpen(ds); };
    Q_BuscaRomaneio->BeforeOpen = [this](DataSet& ds) { Q_BuscaRomaneioBeforeOpen(ds); };
    Q_BuscaPedidosRomaneio->BeforeOpen = [this](DataSet& ds) { Q_BuscaPedidosRomaneioBeforeOpen(ds); };
    // The order lists show their money and weights as the screen's other totals do.
    auto formataPedidos = [](DataSet& ds) {
        if (auto* f = ds.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat = QStringLiteral(",0.00");
        if (auto* f = ds.FindField(QStringLiteral("PESO_TOTAL_PEDIDO"))) f->DisplayFormat = QStringLiteral(",0.000");
    };
    Q_PedidosExpedidos->AfterOpen = formataPedidos;
    Q_Pedido_RomaneioTMP->AfterOpen = formataPedidos;

    // The load list writes its rows through the update object; every post runs the checks.
    Upd_Romaneio = new platform::db::UpdateSql;
    Upd_Romaneio->ModifySQL = QString::fromUtf8(Upd_Romaneio_SQL);
    Q_Romaneio->UpdateObject = Upd_Romaneio;
    Q_Romaneio->BeforeEdit = [this](DataSet& ds) { Q_RomaneioBeforeEdit(ds); };
    Q_Romaneio->BeforePost = [this](DataSet& ds) { Q_RomaneioBeforePost(ds); };
    Q_Romaneio->AfterPost = [this](DataSet& ds) { Q_RomaneioAfterPost(ds); };
    connect(this, &QObject::destroyed, this, [u = Upd_Romaneio] { delete u; });

    // ---- layout: the orders that can be added on the left, the load on the right ----
    auto* fundo = new QHBoxLayout(pnlBackgroudPedidoRomaneio);
    fundo->setContentsMargins(0, 0, 0, 0);
    Panel::SetAlign(pnlRomaneioPedidosExpedido, Align::None);
    fundo->addWidget(pnlRomaneioPedidosExpedido, 1);
    auto* esquerda = new QVBoxLayout(pnlRomaneioPedidosExpedido);
    auto* marcas = new QHBoxLayout;
    auto speed = [](QWidget* pai, const QString& nome, const QString& texto) { return new SpeedButton(pai, nome, texto); };
    btnMarcaPedidosExpedidos = speed(pnlRomaneioPedidosExpedido, QStringLiteral("btnMarcaPedidosExpedidos"), QStringLiteral("Todos"));
    btnDesmarcaPedidosExpedidos = speed(pnlRomaneioPedidosExpedido, QStringLiteral("btnDesmarcaPedidosExpedidos"), QStringLiteral("Nenhum"));
    btnInvertePedidosExpedidos = speed(pnlRomaneioPedidosExpedido, QStringLiteral("btnInvertePedidosExpedidos"), QStringLiteral("Inverter"));
    btnMarcaPedidosExpedidos->OnClick = [this](QObject*) { MarcaPedidosExpedidos(1); };
    btnDesmarcaPedidosExpedidos->OnClick = [this](QObject*) { MarcaPedidosExpedidos(0); };
    btnInvertePedidosExpedidos->OnClick = [this](QObject*) { InverteSelecaoPedidosExpedidos(); };
    for (auto* b : {btnMarcaPedidosExpedidos, btnDesmarcaPedidosExpedidos, btnInvertePedidosExpedidos}) marcas->addWidget(b);
    marcas->addStretch();
    esquerda->addLayout(marcas);
    const QString vpe = QStringLiteral("viewPedidosExpedidos");
    viewPedidosExpedidos = new Grid(pnlRomaneioPedidosExpedido, vpe, ds_PedidosExpedidos);
    AddColumns(viewPedidosExpedidos, {
        {.FieldName = "SELECIONA", .Width = 24, .CheckBox = true},
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "NOME_CLIENTE", .Width = 200},
        {.Caption = "Cidade", .FieldName = "CIDADE", .Width = 100},
        {.Caption = "Peso Bruto", .FieldName = "PESO_TOTAL_PEDIDO", .Width = 80},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 80},
    });
    // Keys and butcher marks the helpers read from the grid's records.
    AddHiddenColumns(viewPedidosExpedidos, {"SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "COMPOSICAO", "QTDE_MARCHANT"});
    esquerda->addWidget(viewPedidosExpedidos, 1);
    auto* passa = new QHBoxLayout;
    btnAdicionar = new Button(pnlRomaneioPedidosExpedido, QStringLiteral("btnAdicionar"), QStringLiteral("Adicionar >>"));
    btnAdicionar->OnClick = [this](QObject* s) { btnAdicionarClick(s); };
    passa->addStretch();
    passa->addWidget(btnAdicionar);
    esquerda->addLayout(passa);

    auto* direita = new Panel(pnlBackgroudPedidoRomaneio, QStringLiteral("pnlRomaneioDados"));
    fundo->addWidget(direita, 1);
    auto* ld = new QVBoxLayout(direita);
    auto* topo = new QHBoxLayout;
    lblNumeroRomaneio = new Label(direita, QStringLiteral("lblNumeroRomaneio"), QStringLiteral("&Romaneio"));
    topo->addWidget(lblNumeroRomaneio);
    ComboRomaneio = new DBLookupComboBox(direita, QStringLiteral("ComboRomaneio"));
    ComboRomaneio->ListSource = ds_RomaneiosNaoFaturados;
    ComboRomaneio->KeyField = QStringLiteral("SEQUENCIAL_ROMANEIO");
    ComboRomaneio->ListField = QStringLiteral("NUMERO;DATA;QTDE_PEDIDOS;OBSERVACAO");
    ComboRomaneio->ListCaptions = {QStringLiteral("Número"), QStringLiteral("Data"), QStringLiteral("Qtde. Pedidos"),
                                   QStringLiteral("Observação")};
    ComboRomaneio->setMinimumWidth(160);
    ComboRomaneio->OnEnter = [this](QObject* s) { ComboRomaneioEnter(s); };
    ComboRomaneio->OnClick = [this](QObject* s) { ComboRomaneioPropertiesCloseUp(s); };
    topo->addWidget(ComboRomaneio);
    topo->addStretch();
    btnGravaRomaneio = new Button(direita, QStringLiteral("btnGravaRomaneio"), QStringLiteral("&Grava"));
    btnCancelaRomaneio = new Button(direita, QStringLiteral("btnCancelaRomaneio"), QStringLiteral("&Cancela"));
    btnGravaRomaneio->OnClick = [this](QObject* s) { btnGravaRomaneioClick(s); };
    btnCancelaRomaneio->OnClick = [this](QObject* s) { btnCancelaRomaneioClick(s); };
    topo->addWidget(btnGravaRomaneio);
    topo->addWidget(btnCancelaRomaneio);
    ld->addLayout(topo);
    pgcDadosRomaneio = new PageControl(direita, QStringLiteral("pgcDadosRomaneio"));
    tbsDadosRomaneio = pgcDadosRomaneio->AddPage(QStringLiteral("tbsDadosRomaneio"), QStringLiteral("Pedidos"));
    tbsDadosTransporte = pgcDadosRomaneio->AddPage(QStringLiteral("tbsDadosTransporte"), QStringLiteral("Transporte"));
    ld->addWidget(pgcDadosRomaneio, 1);

    auto* lp = new QVBoxLayout(tbsDadosRomaneio);
    auto* bp = new QHBoxLayout;
    btnMarcaPedidosRomaneio = speed(tbsDadosRomaneio, QStringLiteral("btnMarcaPedidosRomaneio"), QStringLiteral("Todos"));
    btnDesmarcaPedidosRomaneio = speed(tbsDadosRomaneio, QStringLiteral("btnDesmarcaPedidosRomaneio"), QStringLiteral("Nenhum"));
    btnInvertePedidosRomaneio = speed(tbsDadosRomaneio, QStringLiteral("btnInvertePedidosRomaneio"), QStringLiteral("Inverter"));
    btnMarcaPedidosRomaneio->OnClick = [this](QObject*) { MarcaPedidosRomaneio(1); };
    btnDesmarcaPedidosRomaneio->OnClick = [this](QObject*) { MarcaPedidosRomaneio(0); };
    btnInvertePedidosRomaneio->OnClick = [this](QObject*) { InverteSelecaoPedidosRomaneio(); };
    btnRemover = new Button(tbsDadosRomaneio, QStringLiteral("btnRemover"), QStringLiteral("<< Remover"));
    btnOrdemUp = new Button(tbsDadosRomaneio, QStringLiteral("btnOrdemUp"), QStringLiteral("Subir"));
    btnOrdemDown = new Button(tbsDadosRomaneio, QStringLiteral("btnOrdemDown"), QStringLiteral("Descer"));
    btnRemover->OnClick = [this](QObject* s) { btnRemoverClick(s); };
    btnOrdemUp->OnClick = [this](QObject* s) { btnOrdemUpClick(s); };
    btnOrdemDown->OnClick = [this](QObject* s) { btnOrdemDownClick(s); };
    for (QWidget* w : std::initializer_list<QWidget*>{btnMarcaPedidosRomaneio, btnDesmarcaPedidosRomaneio, btnInvertePedidosRomaneio,
                                                       btnRemover, btnOrdemUp, btnOrdemDown})
        bp->addWidget(w);
    bp->addStretch();
    lp->addLayout(bp);
    const QString vr = QStringLiteral("viewRomaneio");
    viewRomaneio = new Grid(tbsDadosRomaneio, vr, ds_Pedido_RomaneioTMP);
    viewRomaneio->ShowFooter = true;
    AddColumns(viewRomaneio, {
        {.FieldName = "SELECIONA", .Width = 24, .CheckBox = true},
        {.Caption = "Pedido", .FieldName = "NUMERO_PEDIDO", .Width = 70},
        {.Caption = "Emissão", .FieldName = "DATA_EMISSAO", .Width = 80},
        {.Caption = "Entrega", .FieldName = "DATA_ENTREGA", .Width = 80},
        {.Caption = "Valor", .FieldName = "VALOR_TOTAL", .Width = 80},
        {.Caption = "Cliente", .FieldName = "CODIGO_CLIENTE", .Width = 60},
        {.Caption = "Razão Social", .FieldName = "NOME_CLIENTE", .Width = 200},
        {.Caption = "Local de Entrega", .FieldName = "LOCAL_ENTREGA", .Width = 200},
        {.Caption = "Frete", .FieldName = "CODIGO_MODALIDADE_FRETE", .Width = 40},
        {.Caption = "Cidade", .FieldName = "CIDADE", .Width = 100},
        {.Caption = "Bairro", .FieldName = "BAIRRO", .Width = 100},
        {.Caption = "Peso Bruto", .FieldName = "PESO_TOTAL_PEDIDO", .Width = 80},
        {.Caption = "Ordem", .FieldName = "ORDEM_CARREGAMENTO", .Width = 50},
    });
    AddHiddenColumns(viewRomaneio, {"SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA"});
    AddSummaries(viewRomaneio, {
        {.Column = "PESO_TOTAL_PEDIDO", .kind = GridSummary::Sum, .Decimals = 3, .Suffix = " KG"},
        {.Column = "VALOR_TOTAL", .kind = GridSummary::Sum, .Decimals = 2},
        {.Column = "NUMERO_PEDIDO", .kind = GridSummary::Count, .Decimals = 0, .Suffix = " Pedidos"},
    });
    lp->addWidget(viewRomaneio, 1);

    // Transport data of the load being built.
    auto* lt = new QGridLayout(tbsDadosTransporte);
    int linha = 0;
    auto rotulo = [&](const QString& texto) { lt->addWidget(new Label(tbsDadosTransporte, QString(), texto), linha, 0); };
    auto edit = [&](const QString& nome, const QString& campo) {
        auto* e = new DBEdit(tbsDadosTransporte, nome, ds_RomaneioTMP, campo);
        lt->addWidget(e, linha, 1);
        return e;
    };
    rotulo(QStringLiteral("Data"));
    DBDataRomaneio = new DBDateEdit(tbsDadosTransporte, QStringLiteral("DBDataRomaneio"), ds_RomaneioTMP, QStringLiteral("DATA"));
    lt->addWidget(DBDataRomaneio, linha++, 1);
    rotulo(QStringLiteral("Saída"));
    DBDataSaida = new DBDateEdit(tbsDadosTransporte, QStringLiteral("DBDataSaida"), ds_RomaneioTMP, QStringLiteral("DATA_SAIDA"));
    lt->addWidget(DBDataSaida, linha++, 1);
    rotulo(QStringLiteral("Modalidade Frete"));
    DBModalidadeFrete = new DBLookupComboBox(tbsDadosTransporte, QStringLiteral("DBModalidadeFrete"), ds_RomaneioTMP,
                                             QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    DBModalidadeFrete->ListSource = ds_ModalidadePadrao;
    DBModalidadeFrete->KeyField = QStringLiteral("CODIGO_MODALIDADE_FRETE");
    DBModalidadeFrete->ListField = QStringLiteral("DESCRICAO");
    lt->addWidget(DBModalidadeFrete, linha++, 1);
    rotulo(QStringLiteral("Lacre"));
    DBEdit6 = edit(QStringLiteral("DBEdit6"), QStringLiteral("NUMERO_LACRE"));
    ++linha;
    rotulo(QStringLiteral("Horário Lacre"));
    DBHorarioLacre = new DBTimeEdit(tbsDadosTransporte, QStringLiteral("DBHorarioLacre"), ds_RomaneioTMP, QStringLiteral("HORARIO_LACRE"));
    lt->addWidget(DBHorarioLacre, linha++, 1);
    rotulo(QStringLiteral("UF / Placa"));
    DBE_UF = edit(QStringLiteral("DBE_UF"), QStringLiteral("UF_PLACA"));
    DBE_Placa = new DBEdit(tbsDadosTransporte, QStringLiteral("DBE_Placa"), ds_RomaneioTMP, QStringLiteral("PLACA_VEICULO"));
    lt->addWidget(DBE_Placa, linha++, 2);
    struct Busca {
        const char* rotulo;
        const char* cadastro;
        const char* campo;
        const char* descricao;
        const char* edit;
        const char* botao;
        const char* nome;
        LookupField** f;
        DBEdit** e;
        SpeedButton** b;
        Label** l;
    };
    const Busca buscas[] = {
        {"Transportadora", "transportadora", "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "DBEdit2", "b_transportadora",
         "lblTransportadora", &lkTransportadora, &DBEdit2, &b_transportadora, &lblTransportadora},
        {"Veículo", "veiculo", "CODIGO_VEICULO", "VEICULO_DESCRICAO", "DBEdit7", "b_veiculo", "lblVeiculo", &lkVeiculo, &DBEdit7,
         &b_veiculo, &lblVeiculo},
        {"Motorista", "motorista", "CODIGO_MOTORISTA", "MOTORISTA_NOME", "DBEdit8", "b_motorista", "lblMotorista", &lkMotorista,
         &DBEdit8, &b_motorista, &lblMotorista},
        {"Entregador 1", "entregador", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", "DBEdit9", "b_entregador", "lblEntregador",
         &lkEntregador, &DBEdit9, &b_entregador, &lblEntregador},
        {"Entregador 2", "entregador2", "CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", "DBE_Entregador2", "b_entregador2",
         "lblEntregador2", &lkEntregador2, &DBE_Entregador2, &b_entregador2, &lblEntregador2},
    };
    for (const Busca& b : buscas) {
        rotulo(QString::fromUtf8(b.rotulo));
        *b.f = new LookupField(tbsDadosTransporte, QStringLiteral("lk_") + QString::fromLatin1(b.cadastro),
                               velmo::FonteCadastro(b.cadastro), ds_RomaneioTMP, QString::fromLatin1(b.campo),
                               QString::fromLatin1(b.descricao));
        (*b.f)->NameParts(QString::fromLatin1(b.edit), QString::fromLatin1(b.botao), QString::fromLatin1(b.nome));
        *b.e = (*b.f)->BoundCode();
        *b.b = (*b.f)->SearchButton();
        *b.l = (*b.f)->Description();
        lt->addWidget(*b.f, linha++, 1, 1, 3);
    }
    lkTransportadora->OnAccept = [](LookupField& f) {
        if (f.IsEmpty()) f.BoundCode()->DataSet()->FieldByName(QStringLiteral("ID_CTE_PEDIDO")).Clear();
    };
    lkVeiculo->OnAccept = [this](LookupField&) { DBEdit7Exit(DBEdit7); };
    rotulo(QStringLiteral("Observações"));
    DBObservacoes = new DBMemo(tbsDadosTransporte, QStringLiteral("DBObservacoes"), ds_RomaneioTMP, QStringLiteral("OBSERVACOES"));
    lt->addWidget(DBObservacoes, linha++, 1, 1, 3);
    lt->setRowStretch(linha, 1);
    HabilitaEdicaoRomaneio(false);
}

// ---- the tab's queries -------------------------------------------------------------------

void TF_Faturamento::Q_RomaneiosNaoFaturadosBeforeOpen(DataSet&) {
    Q_RomaneiosNaoFaturados->ParamByName(QStringLiteral("codigo_empresa")).setAsInteger(CodigoSelecionado());
}

void TF_Faturamento::Q_BuscaRomaneioBeforeOpen(DataSet&) {
    QVariant empresaLinha, romaneio;
    if (Q_RomaneiosNaoFaturados->Active() && !Q_RomaneiosNaoFaturados->IsEmpty()) {
        empresaLinha = Q_RomaneiosNaoFaturados->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        romaneio = Q_RomaneiosNaoFaturados->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value();
    }
    Q_BuscaRomaneio->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresaLinha.isNull() ? 0 : empresaLinha.toLongLong());
    Q_BuscaRomaneio->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsInteger(romaneio.isNull() ? -1 : romaneio.toLongLong());
}

void TF_Faturamento::Q_BuscaPedidosRomaneioBeforeOpen(DataSet&) {
    for (const char* p : {"CODIGO_EMPRESA", "SEQUENCIAL_ROMANEIO"})
        Q_BuscaPedidosRomaneio->ParamByName(QString::fromLatin1(p)).setValue(Q_BuscaRomaneio->ParamByName(QString::fromLatin1(p)).value());
}

void TF_Faturamento::AtualizaPedidosParaRomanear() {
    Q_PedidosExpedidos->Close();
    Q_PedidosExpedidos->SetSql(PedidosExpedidosSQL);
    QString lista;
    ListaPedidosRomaneio(lista);
    if (!lista.isEmpty()) {
        velmo::SubstituiTextoSQL(*Q_PedidosExpedidos, QStringLiteral("/*FILTRO_ADICIONADOS*/"), QString::fromUtf8(kFiltroAdicionados));
        Q_PedidosExpedidos->ParamByName(QStringLiteral("PEDIDOS_ADICIONADOS")).setAsString(lista);
    }
    Q_PedidosExpedidos->Open();
}

void TF_Faturamento::abreTabelasRomaneio() {
    // The in-memory tables take the columns of the stored load and of the order lists.
    if (Q_RomaneioTMP->FieldCount() == 0 || !Q_RomaneioTMP->Active()) {
        if (!Q_RomaneioTMP->Active()) {
            Sql consulta(Q_BuscaRomaneio->SqlText());
            auto& estrutura = consulta.Bind("CODIGO_EMPRESA", 0LL).Bind("SEQUENCIAL_ROMANEIO", -1LL).Open();
            Q_RomaneioTMP->CopyStructure(estrutura);
            Q_RomaneioTMP->Open();
        }
    }
    if (!Q_Pedido_RomaneioTMP->Active()) {
        Sql consulta(Q_BuscaPedidosRomaneio->SqlText());
        auto& estrutura = consulta.Bind("CODIGO_EMPRESA", 0LL).Bind("SEQUENCIAL_ROMANEIO", -1LL).Open();
        Q_Pedido_RomaneioTMP->CopyStructure(estrutura);
        Q_Pedido_RomaneioTMP->Open();
    }
}

void TF_Faturamento::abreModalidadePadrao() {
    Q_ModalidadePadrao->Close();
    const QString versao = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                               ? Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML_NFE")).AsString()
                               : QString();
    Q_ModalidadePadrao->ParamByName(QStringLiteral("PRIMEIRO_DIGITO_VERSAO")).setAsInteger(versao.left(1).toInt());
    Q_ModalidadePadrao->Open();
}

void TF_Faturamento::Q_RomaneioTMPNewRecord(DataSet& ds) {
    if (!ds.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).IsNull()) return;
    abreModalidadePadrao();
    if (!Q_ModalidadePadrao->IsEmpty())
        ds.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).SetValue(Q_ModalidadePadrao->Fields(0).Value());
}

void TF_Faturamento::Q_RomaneioTMPAfterEdit(DataSet&) {
    if (Q_Pedido_RomaneioTMP->Active() && !Q_Pedido_RomaneioTMP->IsEmpty()) HabilitaEdicaoRomaneio(true);
}

// ---- helpers -----------------------------------------------------------------------------

int TF_Faturamento::ColetaPedidosExpedidosSelecionados() {
    qtde_marchant = 0;
    pedidoMarchant.clear();
    IdentPedido.clear();
    IdentMarchant.clear();
    int n = 0;
    for (int r = 0; r < viewPedidosExpedidos->ViewRowCount(); ++r) {
        if (viewPedidosExpedidos->ViewText(r, QStringLiteral("SELECIONA")) != QLatin1String("1")) continue;
        ++n;
        const double pedido = viewPedidosExpedidos->ViewValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        IdentPedido.push_back(pedido);
        bool ok = false;
        int marchant = viewPedidosExpedidos->ViewText(r, QStringLiteral("QTDE_MARCHANT")).toInt(&ok);
        if (viewPedidosExpedidos->ViewText(r, QStringLiteral("COMPOSICAO")) == QLatin1String("R") && ok && marchant > 0) {
            ++qtde_marchant;
            IdentMarchant.push_back(pedido);
            if (!pedidoMarchant.isEmpty()) pedidoMarchant += QStringLiteral(", ");
            pedidoMarchant += viewPedidosExpedidos->ViewText(r, QStringLiteral("NUMERO_PEDIDO"));
        }
    }
    return n;
}

bool TF_Faturamento::ValidaClienteInadimplente(double empresa_, double cliente) {
    orders::InclusaoRomaneio inclusao{usuarioInclusaoRomaneio, dataInclusaoRomaneio};
    if (!orders::validaClienteInadimplenteRomaneio(cliente, empresa_, inclusao, this)) return false;
    usuarioInclusaoRomaneio = inclusao.usuarioInclusaoRomaneio;
    dataInclusaoRomaneio = inclusao.dataInclusaoRomaneio;
    return true;
}

void TF_Faturamento::ListaPedidosRomaneio(QString& lista) {
    lista.clear();
    if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) return;
    auto marca = Q_Pedido_RomaneioTMP->GetBookmark();
    QStringList numeros;
    for (Q_Pedido_RomaneioTMP->First(); !Q_Pedido_RomaneioTMP->Eof(); Q_Pedido_RomaneioTMP->Next()) {
        const Field& f = Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
        // Keys only, as we write them.
        if (!f.IsNull()) numeros << QString::number(f.AsInteger());
    }
    if (Q_Pedido_RomaneioTMP->BookmarkValid(marca)) Q_Pedido_RomaneioTMP->GotoBookmark(marca);
    lista = numeros.join(u',');
}

void TF_Faturamento::HabilitaEdicaoRomaneio(bool flag) {
    for (QWidget* w : std::initializer_list<QWidget*>{btnGravaRomaneio, btnCancelaRomaneio, btnMarcaPedidosRomaneio,
                                                       btnDesmarcaPedidosRomaneio, btnInvertePedidosRomaneio, b_transportadora,
                                                       b_veiculo, b_motorista, b_entregador, b_entregador2, lblTransportadora,
                                                       lblVeiculo, lblMotorista, lblEntregador, lblEntregador2})
        w->setEnabled(flag);
    for (QWidget* w : std::initializer_list<QWidget*>{DBDataRomaneio, DBDataSaida, DBModalidadeFrete, DBEdit6, DBHorarioLacre,
                                                       DBObservacoes, DBE_UF, DBE_Placa, DBEdit2, DBEdit7, DBEdit8, DBEdit9,
                                                       DBE_Entregador2}) {
        w->setEnabled(flag);
        SetColor(w, flag ? clWindow() : clMenu());
    }
    viewRomaneio->ReadOnly = !flag;
    if (flag) return;
    for (Label* l : {lblTransportadora, lblVeiculo, lblMotorista, lblEntregador, lblEntregador2}) l->clear();
    // Only what the editors show: the load's row keeps its values.
    for (DBEdit* e : std::initializer_list<DBEdit*>{DBDataRomaneio, DBDataSaida, DBEdit6, DBHorarioLacre, DBE_UF, DBE_Placa, DBEdit2, DBEdit7, DBEdit8,
                      DBEdit9, DBE_Entregador2}) {
        QSignalBlocker b(e);
        e->clear();
    }
    QSignalBlocker b(DBObservacoes);
    DBObservacoes->clear();
    DBModalidadeFrete->setCurrentIndex(-1);
}

void TF_Faturamento::CarregaRomaneioEdicao() {
    Q_RomaneioTMP->Close();
    Q_Pedido_RomaneioTMP->Close();
    abreTabelasRomaneio();
    if (edtRomaneio->text() == QLatin1String(kNovo)) return;
    Q_BuscaRomaneio->Close();
    Q_BuscaRomaneio->Open();
    Q_BuscaPedidosRomaneio->Close();
    Q_BuscaPedidosRomaneio->Open();
    Q_RomaneioTMP->LoadFromDataSet(*Q_BuscaRomaneio);
    Q_Pedido_RomaneioTMP->LoadFromDataSet(*Q_BuscaPedidosRomaneio);
    Q_RomaneioTMP->First();
    Q_Pedido_RomaneioTMP->First();
}

void TF_Faturamento::RenumeraOrdemCarregamento() {
    if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) return;
    int ordem = 0;
    for (Q_Pedido_RomaneioTMP->First(); !Q_Pedido_RomaneioTMP->Eof(); Q_Pedido_RomaneioTMP->Next()) {
        Q_Pedido_RomaneioTMP->Edit();
        Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).SetAsInteger(++ordem);
        Q_Pedido_RomaneioTMP->Post();
    }
    Q_Pedido_RomaneioTMP->First();
}

void TF_Faturamento::AbrePermissoesUsuario() {
    Q_VerificaPermissao->Close();
    Q_VerificaPermissao->ParamByName(QStringLiteral("USUARIO")).setAsString(velmo::RetornaUsuario());
    Q_VerificaPermissao->Open();
}

void TF_Faturamento::RetornaObjetoCustoPedido(long long pedido, QVariant& objeto) {
    Sql s(QString::fromUtf8(Q_ObjetoCustoPedido_SQL));
    auto& q = s.Bind("SEQUENCIAL_PEDIDO", pedido).Open();
    objeto = !q.IsEmpty() && !q.Fields(0).IsNull() ? q.Fields(0).Value() : QVariant(QString());
}

bool TF_Faturamento::TransportadoraTerceiro(double transportadora) {
    Sql s(QString::fromUtf8(Q_TransportadoraTerceiro_SQL));
    auto& q = s.Bind("SEQUENCIAL_TRANSPORTADORA", (long long)transportadora).Open();
    transp_conhecimento_tr = q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    return !q.IsEmpty() && q.Fields(1).AsInteger() == 1;
}

int TF_Faturamento::ContaPedidosRomaneioSelecionados() { return contaGrade(viewRomaneio, QStringLiteral("SELECIONA"), QStringLiteral("1")); }

void TF_Faturamento::MarcaPedidosRomaneio(int valor) {
    marcaGrade(viewRomaneio, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA"), valor, false);
}

void TF_Faturamento::InverteSelecaoPedidosRomaneio() {
    marcaGrade(viewRomaneio, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA"), 0, true);
}

void TF_Faturamento::MarcaPedidosExpedidos(int valor) {
    marcaGrade(viewPedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA"), valor, false);
}

void TF_Faturamento::InverteSelecaoPedidosExpedidos() {
    marcaGrade(viewPedidosExpedidos, QStringLiteral("SEQUENCIAL_PEDIDO"), QStringLiteral("SELECIONA"), 0, true);
}

void TF_Faturamento::RemovePedidosSemNumero() {
    if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) return;
    const int antes = Q_Pedido_RomaneioTMP->RecNo();
    platform::db::ControlsOff off{*Q_Pedido_RomaneioTMP};
    Q_Pedido_RomaneioTMP->First();
    while (!Q_Pedido_RomaneioTMP->Eof()) {
        if (Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).IsNull()) Q_Pedido_RomaneioTMP->Delete();
        else Q_Pedido_RomaneioTMP->Next();
    }
    // Past the end the last row stays current.
    if (!Q_Pedido_RomaneioTMP->IsEmpty()) Q_Pedido_RomaneioTMP->SetRecNo(std::min(antes, Q_Pedido_RomaneioTMP->RecordCount()));
}

namespace {

using orders::mensagemPedidoEmOutroRomaneio;

// Lets go of an order only while it is still on this load.
void desvinculaPedidoRomaneio(long long pedido, long long romaneio) {
    Sql s(QString::fromUtf8(Upd_DesvinculaPedidoRomaneio_SQL));
    s.Bind("sequencial_pedido", pedido).Bind("sequencial_romaneio", romaneio).Exec();
}

// Takes an order off a stored load (`romaneio`; 0: a load still in memory, nothing to write)
// unless it is billed, and gives the refusal's text. The order's row is locked before its
// situation is read: a billing run that holds it ends first, and what it billed stays on the
// load. Runs in a short transaction of its own (or the caller's).
QString retiraPedidoRomaneio(long long pedido, long long numeroPedido, long long romaneio) {
    Database& db = Database::byName(QStringLiteral("Data_Base"));
    const bool propria = !db.inTransaction();
    if (propria) db.startTransaction();
    try {
        QString recusa;
        Sql trava(QString::fromUtf8(Sel_TravaSituacaoPedido_SQL));
        auto& q = trava.Bind("SEQUENCIAL_PEDIDO", pedido).Open();
        if (!q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("F")) {
            recusa = QStringLiteral("O pedido %1 já foi faturado e não pode ser removido do Romaneio.").arg(numeroPedido);
        } else if (romaneio != 0) {
            desvinculaPedidoRomaneio(pedido, romaneio);
        }
        if (propria) db.commit();
        return recusa;
    } catch (...) {
        if (propria && db.inTransaction()) db.rollback();
        throw;
    }
}

}  // namespace

// ---- the chooser, adding, removing, loading order ----------------------------------------

void TF_Faturamento::ComboRomaneioEnter(QObject*) {
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    ComboRomaneio->showPopup();
}

void TF_Faturamento::ComboRomaneioPropertiesCloseUp(QObject*) {
    lblNumeroRomaneio->setText(QStringLiteral("&Romaneio"));
    if (!Q_RomaneiosNaoFaturados->Active()) Q_RomaneiosNaoFaturados->Open();
    Q_RomaneiosNaoFaturados->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), ComboRomaneio->KeyValue());
    edtRomaneio->setText(Q_RomaneiosNaoFaturados->IsEmpty() ? QString::fromLatin1(kNovo)
                                                             : Q_RomaneiosNaoFaturados->FieldByName(QStringLiteral("NUMERO")).AsString());
    CarregaRomaneioEdicao();
    AtualizaPedidosParaRomanear();
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::btnAdicionarClick(QObject*) {
    velmo::LimpaClausulaIn(0);
    const int marcados = ColetaPedidosExpedidosSelecionados();
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado nenhum pedido para adicionar o Romaneio."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (qtde_marchant > 0 && (qtde_marchant != marcados || marcados > 1)) {
        if (MessageDlg(QStringLiteral("É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant. Ao continuar, os pedidos ") +
                           pedidoMarchant + QStringLiteral(" não serão incluidos no romaneio. Deseja Continuar?"),
                       MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
            rtl::Abort();
    }
    abreTabelasRomaneio();
    const bool novo = edtRomaneio->text() == QLatin1String(kNovo);
    std::vector<QVariant> chaves;
    for (int r = 0; r < viewPedidosExpedidos->ViewRowCount(); ++r)
        if (viewPedidosExpedidos->ViewText(r, QStringLiteral("SELECIONA")) == QLatin1String("1"))
            chaves.push_back(viewPedidosExpedidos->ViewValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")));
    auto marchant = [this](const QVariant& chave) {
        return std::find(IdentMarchant.begin(), IdentMarchant.end(), chave.toDouble()) != IdentMarchant.end();
    };
    // The new load's row comes from the first order that goes into it, never from the row the
    // list happens to stand on; with butcher orders only, no load is started.
    auto primeiro = std::find_if(chaves.begin(), chaves.end(), [&](const QVariant& c) { return !marchant(c); });
    if (novo && Q_RomaneioTMP->IsEmpty() && primeiro != chaves.end() &&
        Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), *primeiro)) {
        DataSet& pe = *Q_PedidosExpedidos;
        const long long pedido = pe.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger();
        const long long empresaPedido = pe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        QString modalidade = pe.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).AsString();
        if (modalidade.isEmpty()) {
            Sql s(QString::fromUtf8(Q_FretePadrao_SQL));
            auto& q = s.Bind("CODIGO_EMPRESA", empresaPedido).Open();
            modalidade = q.IsEmpty() || q.Fields(0).IsNull() ? QStringLiteral("0") : q.Fields(0).AsString();
        }
        QVariant objeto;
        RetornaObjetoCustoPedido(pedido, objeto);
        Q_RomaneioTMP->Append();
        Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsInteger(velmo::RetornaSequencia(QStringLiteral("VELMO_VEN.SQ_ROMANEIO")));
        Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresaPedido);
        Q_RomaneioTMP->FieldByName(QStringLiteral("DATA")).SetAsDateTime(velmo::RetornaDataServidor());
        Q_RomaneioTMP->FieldByName(QStringLiteral("DATA_SAIDA")).SetValue(pe.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        Q_RomaneioTMP->FieldByName(QStringLiteral("USUARIO_VISTO")).SetAsString(velmo::RetornaUsuario());
        Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetValue(pe.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value());
        Q_RomaneioTMP->FieldByName(QStringLiteral("FRETE")).SetAsString(modalidade);
        if (!objeto.toString().isEmpty()) Q_RomaneioTMP->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(objeto);
        Q_RomaneioTMP->Post();
        lblNumeroRomaneio->setText(QStringLiteral("&Romaneio  - ") + Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString());
    }
    const long long romaneio = Q_RomaneioTMP->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    int ordem;
    {
        Sql s(QString::fromUtf8(Q_MaiorOrdemCarregamento_SQL));
        auto& q = s.Bind("SEQUENCIAL_ROMANEIO", romaneio).Open();
        ordem = q.IsEmpty() ? Q_Pedido_RomaneioTMP->RecordCount() : int(q.Fields(0).AsInteger());
    }
    for (const QVariant& chave : chaves) {
        if (!Q_PedidosExpedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave)) continue;
        if (marchant(chave)) continue;
        ++ordem;
        Q_Pedido_RomaneioTMP->Append();
        for (int i = 0; i < Q_Pedido_RomaneioTMP->FieldCount(); ++i) {
            Field& destino = Q_Pedido_RomaneioTMP->Fields(i);
            if (Field* origem = Q_PedidosExpedidos->FindField(destino.FieldName())) destino.SetValue(origem->Raw());
        }
        Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).SetAsInteger(ordem);
        Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("SELECIONA")).SetAsInteger(0);
        Q_Pedido_RomaneioTMP->Post();
        if (!novo) {
            // An existing load takes the order at once.
            const long long pedido = chave.toLongLong();
            QString erro;
            try {
                if (!orders::vinculaPedidoRomaneio(pedido, edtRomaneio->text().toLongLong(), velmo::RetornaUsuario(), velmo::RetornaDataServidor(), ordem))
                    erro = mensagemPedidoEmOutroRomaneio(Q_PedidosExpedidos->FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsInteger(), pedido);
            } catch (const platform::db::DbError& e) {
                erro = e.message();
            }
            if (!erro.isEmpty()) {
                Q_Pedido_RomaneioTMP->Delete();
                --ordem;
                MessageDlg(erro, MsgDlgType::mtWarning, mbOK);
            }
        }
    }
    RenumeraOrdemCarregamento();
    RemovePedidosSemNumero();
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    AtualizaPedidosParaRomanear();
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::btnRemoverClick(QObject*) {
    if (ContaPedidosRomaneioSelecionados() == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um pedido para remover do Romaneio."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    const bool novo = edtRomaneio->text() == QLatin1String(kNovo);
    std::vector<QVariant> chaves;
    for (int r = viewRomaneio->ViewRowCount() - 1; r >= 0; --r)
        if (viewRomaneio->ViewText(r, QStringLiteral("SELECIONA")) == QLatin1String("1"))
            chaves.push_back(viewRomaneio->ViewValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")));
    for (const QVariant& chave : chaves) {
        if (!Q_Pedido_RomaneioTMP->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), chave)) continue;
        QString recusa;
        try {
            recusa = retiraPedidoRomaneio(chave.toLongLong(), Q_Pedido_RomaneioTMP->FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsInteger(),
                                          novo ? 0 : edtRomaneio->text().toLongLong());
        } catch (const platform::db::DbError& e) {
            recusa = e.message();
        }
        if (!recusa.isEmpty()) {
            // A billed order, or one whose row could not be taken, stays on its load and in the grid.
            MessageDlg(recusa, MsgDlgType::mtWarning, mbOK);
            continue;
        }
        Q_Pedido_RomaneioTMP->Delete();
    }
    RenumeraOrdemCarregamento();
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    AtualizaPedidosParaRomanear();
    HabilitaEdicaoRomaneio(!Q_Pedido_RomaneioTMP->IsEmpty());
}

void TF_Faturamento::btnOrdemUpClick(QObject*) {
    DataSet& t = *Q_Pedido_RomaneioTMP;
    if (!t.Active() || t.RecordCount() <= 1) return;
    const QVariant atual = t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    const long long n = t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
    if (n <= 1) return;
    platform::db::ControlsOff off{t};
    if (t.Locate(QStringLiteral("ORDEM_CARREGAMENTO"), n - 1)) {
        t.Edit();
        t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).SetAsInteger(n);
        t.Post();
    }
    t.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
    t.Edit();
    t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).SetAsInteger(n - 1);
    t.Post();
}

void TF_Faturamento::btnOrdemDownClick(QObject*) {
    DataSet& t = *Q_Pedido_RomaneioTMP;
    if (!t.Active() || t.RecordCount() <= 1) return;
    const QVariant atual = t.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    const long long n = t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger();
    if (n >= t.RecordCount()) return;
    platform::db::ControlsOff off{t};
    if (t.Locate(QStringLiteral("ORDEM_CARREGAMENTO"), n + 1)) {
        t.Edit();
        t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).SetAsInteger(n);
        t.Post();
    }
    t.Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
    t.Edit();
    t.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).SetAsInteger(n + 1);
    t.Post();
}

// ---- saving and cancelling ---------------------------------------------------------------

void TF_Faturamento::btnGravaRomaneioClick(QObject*) {
    if (!Q_Pedido_RomaneioTMP->Active() || Q_Pedido_RomaneioTMP->IsEmpty()) {
        MessageDlg(QStringLiteral("Não há pedidos selecionados."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja liberar o Romaneio para o Faturamento?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    Q_RomaneioTMP->CheckBrowseMode();
    DataSet& rom = *Q_RomaneioTMP;
    const long long romaneio = rom.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger();
    const long long empresaRomaneio = rom.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    // The load's controls come back first, as they went quiet first.
    platform::db::ControlsOff pedidosOff{*Q_Pedido_RomaneioTMP};
    platform::db::ControlsOff romaneioOff{*Q_RomaneioTMP};
    Database& db = Database::byName(QStringLiteral("Data_Base"));
    // A refusal met while writing undoes the work before its message is shown.
    auto recusa = [&db](const std::function<void()>& mostra) {
        if (db.inTransaction()) db.rollback();
        mostra();
        rtl::Abort();
    };
    try {
        const bool novo = edtRomaneio->text() == QLatin1String(kNovo);
        // Every debtor question and every supervisor's login come before anything is written, so
        // no order stays locked while the clerk reads a dialog.
        struct Inclusao {
            long long pedido, numero;
            int ordem;
            bool aceito;
            QString usuario;
            QDateTime data;
        };
        std::vector<Inclusao> inclusoes;
        for (Q_Pedido_RomaneioTMP->First(); !Q_Pedido_RomaneioTMP->Eof(); Q_Pedido_RomaneioTMP->Next()) {
            DataSet& p = *Q_Pedido_RomaneioTMP;
            Inclusao i{p.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger(), p.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsInteger(),
                       int(p.FieldByName(QStringLiteral("ORDEM_CARREGAMENTO")).AsInteger()), false, {}, {}};
            i.aceito = ValidaClienteInadimplente(double(p.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()),
                                                 double(p.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger()));
            if (i.aceito) {
                i.usuario = usuarioInclusaoRomaneio;
                i.data = dataInclusaoRomaneio;
            }
            inclusoes.push_back(i);
        }
        // The customers' status check too, on the orders the load keeps; what it writes waits
        // for the save's transaction.
        std::vector<std::function<void()>> escritasSefaz;
        if (velmo::ConsultaSefazObrigatoria(QStringLiteral("FATSAIDA"), empresaRomaneio, 0)) {
            QStringList chaves;
            for (const Inclusao& i : inclusoes)
                if (i.aceito) chaves << QString::number(i.pedido);
            escritasSefaz = ConfereClientesSefazPedidos(romaneio, chaves.join(u','), QStringLiteral("Expedição"));
        }
        if (!db.inTransaction()) db.startTransaction();
        if (novo) {
            AbrePermissoesUsuario();
            const bool alteraPedidos = !Q_VerificaPermissao->IsEmpty() &&
                                       Q_VerificaPermissao->FieldByName(QStringLiteral("ALTERAR_PEDIDOS")).AsInteger() == 1;
            // The cost object the load row took from its first order.
            const QVariant objeto = rom.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
            QString sql;
            if (!alteraPedidos)
                sql = QString::fromUtf8(Ins_Romaneio_SQL);
            else
                sql = QString::fromUtf8(Ins_RomaneioCompleto_SQL);
            Sql s(sql);
            s.Bind("Sequencial_Romaneio", romaneio).Bind("Codigo_Empresa", empresaRomaneio)
                .Bind("Data_Saida", rom.FieldByName(QStringLiteral("DATA_SAIDA")).Value())
                .Bind("Sequencial_Regiao_Venda", numeroOuNulo(rom.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))))
                .Bind("Usuario_Visto", velmo::RetornaUsuario())
                .Bind("codigo_objeto_custo", objeto.toString().isEmpty() ? QVariant() : objeto)
                .Bind("frete", numeroOuNulo(rom.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))));
            if (alteraPedidos) {
                s.Bind("Data", rom.FieldByName(QStringLiteral("DATA")).Value())
                    .Bind("frete_texto", textoOuNulo(rom.FieldByName(QStringLiteral("FRETE"))))
                    .Bind("numero_lacre", textoOuNulo(rom.FieldByName(QStringLiteral("NUMERO_LACRE"))))
                    .Bind("horario_lacre", textoOuNulo(rom.FieldByName(QStringLiteral("HORARIO_LACRE"))))
                    .Bind("observacoes", textoOuNulo(rom.FieldByName(QStringLiteral("OBSERVACOES"))))
                    .Bind("uf_placa", textoOuNulo(rom.FieldByName(QStringLiteral("UF_PLACA"))))
                    .Bind("placa_veiculo", textoOuNulo(rom.FieldByName(QStringLiteral("PLACA_VEICULO"))));
                for (const char* c : {"sequencial_transportadora", "codigo_veiculo", "codigo_motorista", "codigo_entregador", "codigo_entregador2"})
                    s.Bind(c, numeroOuNulo(rom.FieldByName(QString::fromLatin1(c))));
            }
            s.Exec();
            lblNumeroRomaneio->setText(QStringLiteral("&Romaneio  - ") + QString::number(romaneio));
        }
        for (const Inclusao& i : inclusoes) {
            if (!i.aceito) {
                // An existing load took the order when it was added: a refused order leaves it
                // (only if it is still on this load), in the save's transaction, so that the
                // later checks see the load without it and a rollback keeps it linked.
                if (!novo) {
                    desvinculaPedidoRomaneio(i.pedido, romaneio);
                }
                continue;
            }
            // An order that another station put on a load meanwhile is never moved.
            if (!orders::vinculaPedidoRomaneio(i.pedido, romaneio, i.usuario, i.data, i.ordem)) {
                const QString texto = mensagemPedidoEmOutroRomaneio(i.numero, i.pedido) + QStringLiteral(" O romaneio não foi gravado.");
                recusa([&texto] { MessageDlg(texto, MsgDlgType::mtError, mbOK); });
            }
        }
        if (!ValidaModalidadeFreteRomaneio(double(romaneio), false)) recusa([] { orders::AvisaTipoFreteMisturado(); });
        for (const auto& escrita : escritasSefaz) escrita();
        {
            // The load's own company: the selector may stand on "<Todas>".
            Sql s(QString::fromUtf8(Q_UtilizaOrdemEntrega_SQL));
            auto& q = s.Bind("codigo_empresa", empresaRomaneio).Open();
            if (q.IsEmpty())
                recusa([] {
                    MessageDlg(QStringLiteral("É necessário configurar o tipo da ordem do romaneio \rno programa de parâmetros de vendas. "),
                               MsgDlgType::mtWarning, mbOK);
                });
            if (q.Fields(0).AsInteger() == 1) {
                // The loading order becomes the reverse delivery order.
                Sql inverte(QString::fromUtf8(Upd_InverteOrdemCarregamento_SQL));
                inverte.Bind("SEQUENCIAL_ROMANEIO", romaneio).Exec();
            }
        }
        {
            Sql s(QString::fromUtf8(Upd_FechaRomaneio_SQL));
            s.Bind("DATA", rom.FieldByName(QStringLiteral("DATA")).Value())
                .Bind("DATA_SAIDA", rom.FieldByName(QStringLiteral("DATA_SAIDA")).Value())
                .Bind("CODIGO_MODALIDADE_FRETE", numeroOuNulo(rom.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"))));
            for (const char* c : {"NUMERO_LACRE", "HORARIO_LACRE", "OBSERVACOES", "PLACA_VEICULO", "UF_PLACA"})
                s.Bind(c, textoOuNulo(rom.FieldByName(QString::fromLatin1(c))));
            for (const char* c : {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_VEICULO", "CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "CODIGO_ENTREGADOR2"})
                s.Bind(c, numeroOuNulo(rom.FieldByName(QString::fromLatin1(c))));
            s.Bind("SEQUENCIAL_ROMANEIO", romaneio).Exec();
        }
        if (db.inTransaction()) db.commit();
    } catch (...) {
        HabilitaEdicaoRomaneio(true);
        if (db.inTransaction()) db.rollback();
        throw;
    }
    pgcDadosRomaneio->setCurrentIndex(0);
    Q_RomaneioTMP->Close();
    Q_Pedido_RomaneioTMP->Close();
    AtualizaPedidosParaRomanear();
    Q_RomaneiosNaoFaturados->Close();
    Q_RomaneiosNaoFaturados->Open();
    lblNumeroRomaneio->setText(QStringLiteral("&Romaneio"));
    edtRomaneio->setText(QString::fromLatin1(kNovo));
    HabilitaEdicaoRomaneio(false);
}

void TF_Faturamento::btnCancelaRomaneioClick(QObject*) {
    if (MessageDlg(QStringLiteral("Deseja cancelar a liberação do Romaneio?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    Q_RomaneioTMP->Close();
    Q_Pedido_RomaneioTMP->Close();
    lblNumeroRomaneio->setText(QStringLiteral("&Romaneio"));
    edtRomaneio->setText(QString::fromLatin1(kNovo));
    HabilitaEdicaoRomaneio(false);
    AtualizaPedidosParaRomanear();
}

// ---- transport data of the load being built ----------------------------------------------

void TF_Faturamento::DBEdit7Exit(QObject*) {
    DataSet& rom = *Q_RomaneioTMP;
    const Field& codigo = rom.FieldByName(QStringLiteral("CODIGO_VEICULO"));
    if (vazio(codigo)) return;
    if (codigo.AsString() != vCodigoVeiculoOld) {
        vCodigoVeiculoOld = codigo.AsString();
        rom.FieldByName(QStringLiteral("CAPACIDADE_CARGA")).SetValue(lkVeiculo->Answer().columns.value(QStringLiteral("CAPACIDADE_CARGA")));
        SetActiveControl(DBEdit8);
    }
    AplicaEquipePadrao(rom, *lkMotorista, *lkEntregador, true);
}

void TF_Faturamento::AplicaEquipePadrao(DataSet& rom, LookupField& lkMotorista, LookupField& lkEntregador, bool copiaUf) {
    if (!vazio(rom.FieldByName(QStringLiteral("CODIGO_MOTORISTA"))) || !vazio(rom.FieldByName(QStringLiteral("CODIGO_ENTREGADOR")))) return;
    Sql s(QString::fromUtf8(Q_EquipamentoPadrao_SQL));
    auto& q = s.Bind("CODIGO", rom.FieldByName(QStringLiteral("CODIGO_VEICULO")).AsInteger()).Open();
    const long long motorista = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
    const long long entregador = q.IsEmpty() ? 0 : q.Fields(1).AsInteger();
    if (motorista > 0 && entregador == 0) {
        rom.FieldByName(QStringLiteral("CODIGO_MOTORISTA")).SetAsInteger(motorista);
        lkMotorista.Check();
        rom.FieldByName(QStringLiteral("CODIGO_ENTREGADOR")).Clear();
        lkEntregador.Check();
        rom.FieldByName(QStringLiteral("ENTREGADOR_NOME")).Clear();
    } else if (motorista != 0 || entregador != 0) {
        rom.FieldByName(QStringLiteral("CODIGO_MOTORISTA")).SetValue(motorista ? QVariant(motorista) : QVariant());
        rom.FieldByName(QStringLiteral("CODIGO_ENTREGADOR")).SetValue(entregador ? QVariant(entregador) : QVariant());
        lkMotorista.Check();
        lkEntregador.Check();
    } else {
        for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR", "MOTORISTA_NOME", "ENTREGADOR_NOME"})
            rom.FieldByName(QString::fromLatin1(c)).Clear();
    }
    if (!q.IsEmpty() && vazio(rom.FieldByName(QStringLiteral("PLACA_VEICULO")))) {
        rom.FieldByName(QStringLiteral("PLACA_VEICULO")).SetValue(q.Fields(2).Value());
        if (copiaUf) rom.FieldByName(QStringLiteral("UF_PLACA")).SetValue(q.Fields(3).Value());
    }
}

// ---- closing and freight -----------------------------------------------------------------

void TF_Faturamento::b_fechamentoClick(QObject*) {
    const int marcados = ContaRomaneiosSelecionados();
    if (marcados == 0) {
        MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (marcados > 1) {
        MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    QVariant romaneio;
    QString localExpedicao;
    long long modalidade = 0;
    for (int r = 0; r < cxGrid1DBTableView1->ViewRowCount(); ++r)
        if (cxGrid1DBTableView1->ViewText(r, QStringLiteral("SELECAO_EDOC")) == QLatin1String("1")) {
            romaneio = cxGrid1DBTableView1->ViewValue(r, QStringLiteral("SEQUENCIAL_ROMANEIO"));
            localExpedicao = cxGrid1DBTableView1->ViewText(r, QStringLiteral("LOCAL_EXPEDICAO"));
            bool ok = false;
            modalidade = cxGrid1DBTableView1->ViewText(r, QStringLiteral("CODIGO_MODALIDADE_FRETE")).toLongLong(&ok);
            if (!ok) modalidade = 0;
        }
    if (!Q_Romaneio->Locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) return;
    if (RomaneioOrdemTransferenciaAbate(romaneio.toDouble())) return;
    if (forma_faturamento == QLatin1String("R") && localExpedicao == QLatin1String("L")) {
        Sql s(QString::fromUtf8(Q_ItensLeitorAbertos_SQL));
        if (!s.Bind("romaneio", romaneio).Open().IsEmpty()) {
            MessageDlg(QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "),
                       MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
    }
    frete = Q_Parametros->Active() && parametroInteiro(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1 &&
            (modalidade == 0 || (modalidade == 3 && cobrarFreteCliente(romaneio.toDouble())));
    // Off only once the checks have passed: a refused closing leaves the timer as it was.
    Timer1->SetEnabled(false);
    if (frete) grava_romaneio = false;
    if (abreDetalheRomaneio()) LocalizaRomaneio(romaneio.toDouble());
    if (romaneioTemQuantidades(romaneio.toDouble())) AtualizaBotoesRomaneio();
    ligaTimerSeAutomatico();
}

void TF_Faturamento::b_freteClick(QObject*) {
    rtl::FlagUp freteAberto{frete};
    grava_romaneio = false;
    Timer1->SetEnabled(false);
    abreDetalheRomaneio();
    const bool faturavel = Q_Romaneio->Active() && !Q_Romaneio->IsEmpty() &&
                           romaneioTemQuantidades(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat());
    b_faturar->setEnabled(faturavel);
    Faturar1->setEnabled(faturavel);
    ligaTimerSeAutomatico();
}

bool TF_Faturamento::abreDetalheRomaneio() {
    rtl::ScopeExit limpa{[this] { F_Faturamento_Detalhe_Romaneio.Clear(); }};
    return platform::ui::ScreenRegistry::Open(velmo::telas::kDetalheRomaneio, nullptr, velmo::telas::AlteraRegistro{Q_Romaneio});
}

bool TF_Faturamento::romaneioTemQuantidades(double romaneio) {
    Sql s(QString::fromUtf8(Q_ItensComQuantidade_SQL));
    return s.Bind("ROMANEIO", romaneio).Open().Fields(0).AsInteger() > 0;
}

// ---- the checks of every post of a load-list row -----------------------------------------

void TF_Faturamento::cxRomaneioPropertiesEditValueChanged(QObject*) { grava_romaneio = false; }

void TF_Faturamento::Q_RomaneioBeforeEdit(DataSet& ds) {
    selecaoAntesEdicao_ = ds.FieldByName(QStringLiteral("SELECAO_EDOC")).Value();
}

void TF_Faturamento::Q_RomaneioAfterPost(DataSet& ds) {
    if (ds.FieldByName(QStringLiteral("SELECAO_EDOC")).Value() == selecaoAntesEdicao_) grava_romaneio = true;
}

void TF_Faturamento::Q_RomaneioBeforePost(DataSet& ds) {
    auto f = [&ds](const char* nome) -> Field& { return ds.FieldByName(QString::fromLatin1(nome)); };
    auto recusa = [](const QString& texto, MsgDlgType tipo) {
        MessageDlg(texto, tipo, mbOK);
        rtl::Abort();
    };
    const long long romaneio = f("SEQUENCIAL_ROMANEIO").AsInteger();
    Form* detalhe = F_Faturamento_Detalhe_Romaneio;
    const bool soMarca = f("SELECAO_EDOC").Value() != selecaoAntesEdicao_;
    if (soMarca) cxRomaneioPropertiesEditValueChanged(cxGrid1DBTableView1);

    if (grava_romaneio && frete && f("NUMERO_LACRE").AsString() != f("NUMERO_LACRE").OldAsString() && !vazio(f("NUMERO_LACRE")) &&
        vazio(f("USUARIO_LIBERACAO_FATURAMENTO")))
        recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"), MsgDlgType::mtWarning);

    // The company parameters of the load itself (the selector may stand on "<Todas>").
    int multiCte = 0, solicitaPlaca = 0;
    QString layout;
    {
        Sql s(QString::fromUtf8(Q_ParametrosMultiCte_SQL));
        auto& q = s.Bind("CODIGO_EMPRESA", f("CODIGO_EMPRESA").AsInteger()).Open();
        if (!q.IsEmpty()) {
            multiCte = int(q.Fields(0).AsInteger());
            layout = q.Fields(1).AsString();
            solicitaPlaca = int(q.Fields(2).AsInteger());
        }
    }
    if (detalhe && grava_romaneio) {
        if (multiCte == 1 || layout == QLatin1String("A")) {
            if (f("ID_TIPO_OPERACAO_TRANSP").AsInteger() <= 0)
                recusa(QStringLiteral("Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique."),
                       MsgDlgType::mtInformation);
        } else {
            f("ID_TIPO_OPERACAO_TRANSP").Clear();
        }
    }
    if (soMarca) return;

    const bool transporte = modalidadeComTransporte(ds);
    if (detalhe) {
        if (grava_romaneio) {
            if (vazio(f("NUMERO_LACRE")) == false && f("NUMERO_LACRE").OldAsString().trimmed().isEmpty()) {
                Sql s(QString::fromUtf8(Q_PedidosNaoExpedidos_SQL));
                if (s.Bind("ROMANEIO", romaneio).Open().Fields(0).AsInteger() > 0) {
                    MessageBox(QStringLiteral("Não é permitido gravar o número do lacre no romaneio, pois existem pedidos que não foram encerrados na Expedição. Por favor, verifique!"),
                               QStringLiteral(".:: Advertência ::."), MB_ICONEXCLAMATION | MB_OK);
                    foca(detalhe, "DBEdit6");
                    rtl::Abort();
                }
            }
            if (transporte && vazio(f("SEQUENCIAL_TRANSPORTADORA")))
                recusa(QStringLiteral("É necessário selecionar a Transportadora !"), MsgDlgType::mtError);
            if (f("QUANTIDADE_GANCHO").AsInteger() != 0) {
                Sql s(QString::fromUtf8(Q_GanchosRomaneio_SQL));
                auto& q = s.Bind("ROMANEIO", romaneio).Open();
                if (q.IsEmpty())
                    recusa(QStringLiteral("Operação não permitida! Foi informado a quantidade de ganchos, mas o romaneio não possui carregamento de carne com osso!"),
                           MsgDlgType::mtError);
                if (std::llabs(f("QUANTIDADE_GANCHO").AsInteger()) > q.Fields(0).AsFloat())
                    recusa(QStringLiteral("Operação não permitida! Quantidade de ganchos maior que o carregamento de carne c/ osso (") +
                               q.Fields(0).AsString() + QStringLiteral(")!"),
                           MsgDlgType::mtError);
            }
            if (transporte && solicitaPlaca == 1 && vazio(f("ID_PESAGEM"))) {
                MessageBox(QStringLiteral("É necessário informar uma pesagem para este romaneio."), QStringLiteral("Faturamento"),
                           MB_ICONERROR | MB_OK);
                rtl::Abort();
            }
        }
        if (transporte && !vazio(f("CODIGO_SETOR_ENTREGA"))) {
            Sql s(QString::fromUtf8(Q_SetorEntrega_SQL));
            auto& q = s.Bind("CODIGO", f("CODIGO_SETOR_ENTREGA").AsInteger()).Open();
            f("ID_SETOR_ENTREGA").SetValue(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
        } else {
            f("ID_SETOR_ENTREGA").Clear();
        }
        if (detalhe->isVisible() && transporte && TransportadoraTerceiro(f("SEQUENCIAL_TRANSPORTADORA").AsFloat()) &&
            transp_conhecimento_tr == 1 && vazio(f("ID_CTE_PEDIDO"))) {
            MessageDlg(QStringLiteral("Atenção! A Transportadora informada está parametrizada para gerar Conhecimento de Transporte.\r\nÉ necessário informar o Pedido CT-e. "),
                       MsgDlgType::mtInformation, mbOK);
            foca(detalhe, "edtPedidoCTe");
            rtl::Abort();
        }
        if (transporte && !vazio(f("ID_CTE_PEDIDO"))) {
            auto cte = [&](const QString& texto, MsgDlgType tipo) {
                MessageDlg(texto, tipo, mbOK);
                foca(detalhe, "edtPedidoCTe");
                rtl::Abort();
            };
            const auto [texto, tipo] = RecusaPedidoCTe(f("ID_CTE_PEDIDO").AsInteger(), f("SEQUENCIAL_TRANSPORTADORA").AsInteger());
            if (!texto.isEmpty()) cte(texto, tipo);
        }
    }
    if (f("LOCAL_EXPEDICAO").AsString() == QLatin1String("A") && !vazio(f("SEQUENCIAL_NOTA_ENTRADA"))) {
        Sql s(QString::fromUtf8(Q_NotaRetornoArmazem_SQL));
        auto& q = s.Bind("NOTA", f("SEQUENCIAL_NOTA_ENTRADA").AsInteger())
            .Bind("ARMAZEM", numeroOuNulo(f("ID_ARMAZEM_EXPORTACAO"))).Bind("ROMANEIO", romaneio).Open();
        if (q.Fields(0).AsInteger() == 0)
            recusa(QStringLiteral("Nota Fiscal de Retorno não pertence ao Administrador do Armazém ou está vinculada a outro Romaneio! "),
                   MsgDlgType::mtError);
    }
    if (GravandoFreteRomaneio && f("JUSTIFICATIVA_ALTERACAO_FRETE").AsString().trimmed().length() < 15)
        recusa(QStringLiteral("É Necessário informar uma Justificativa maior que 15 caracteres"), MsgDlgType::mtWarning);
    if (transporte) {
        struct Entidade {
            const char* codigo;
            const char* nome;
            const char* sql;
            const char* mensagem;
        };
        static const Entidade entidades[] = {
            {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", Q_EntidadeTransportadora_SQL,
             "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_MOTORISTA", "MOTORISTA_NOME", Q_EntidadeFuncionario_SQL,
             "Atenção! Esse Mototrista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR", "ENTREGADOR_NOME", Q_EntidadeFuncionario_SQL,
             "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", Q_EntidadeFuncionario_SQL,
             "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        };
        for (const Entidade& e : entidades) {
            const Field& codigo = f(e.codigo);
            if (vazio(codigo) || codigo.AsInteger() == 0 || vazio(f(e.nome))) continue;
            Sql s(QString::fromLatin1(e.sql));
            auto& q = s.Bind("CODIGO", codigo.AsInteger()).Open();
            // Without an entity there is nothing to ask about.
            if (q.IsEmpty() || q.Fields(0).IsNull()) continue;
            if (velmo::EntidadeAtiva(q.Fields(0).AsInteger()) != 1) recusa(QString::fromUtf8(e.mensagem), MsgDlgType::mtError);
        }
    }
    if (!vazio(f("CODIGO_VEICULO"))) {
        Sql s(QString::fromUtf8(Q_VeiculoRomaneio_SQL));
        auto& q = s.Bind("codigo", f("CODIGO_VEICULO").AsInteger()).Open();
        if (q.IsEmpty()) recusa(QStringLiteral("Atenção! Veículo não localizado. Verifique!"), MsgDlgType::mtWarning);
        if (q.Fields(2).AsString() != QLatin1String("A"))
            recusa(QStringLiteral("Atenção! Veículo encontra-se Inativo no sistema. Verifique!"), MsgDlgType::mtWarning);
    }
    if (f("ATIVAR_CONTROLE_PALLET").AsInteger() == 1) {
        Sql s(QString::fromUtf8(Q_PalletsRomaneio_SQL));
        if (s.Bind("ROMANEIO", romaneio).Open().Fields(0).AsInteger() > 0)
            recusa(QStringLiteral("Atenção! Informe a quantidade de pallets por pedido em Controle de Pallets!"), MsgDlgType::mtInformation);
    }
}

std::pair<QString, MsgDlgType> TF_Faturamento::RecusaPedidoCTe(long long pedido, long long transportadora) {
    Sql s(QString::fromUtf8(Q_CtePedido_SQL));
    auto& q = s.Bind("ID", pedido).Open();
    if (q.IsEmpty()) return {QStringLiteral("Atenção! Pedido CT-e não cadastrado."), MsgDlgType::mtInformation};
    // The issuer first: another carrier's order is refused for that, whatever its state.
    if (q.Fields(1).AsInteger() != transportadora)
        return {QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."), MsgDlgType::mtConfirmation};
    if (q.Fields(0).AsString() == QLatin1String("F"))
        return {QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), MsgDlgType::mtConfirmation};
    if (q.Fields(0).AsString() == QLatin1String("C"))
        return {QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."), MsgDlgType::mtConfirmation};
    if (q.Fields(2).AsFloat() <= 0)
        return {QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."), MsgDlgType::mtInformation};
    return {QString(), MsgDlgType::mtInformation};
}

}  // namespace billing
