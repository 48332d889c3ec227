/*
 * Builds and runs the modal screen that edits one load: crew, vehicle, carrier, weighing, seals,
 * container, transport and freight. The row belongs to the billing form: rom() is its Q_Romaneio,
 * so that form must exist before FormShow runs. EditaRegistro receives the list and prepares its
 * row, FormShow opens the queries and decides what is visible and enabled, exit handlers complete
 * dependent fields, and B_GravaClick checks before the inherited save. Items, freight, transport,
 * payment and remittances go to helper objects made at the end of the constructor. Many choices
 * follow company parameters, read through parametro() and parametroTexto().
 */
#include "loads/U_Faturamento_Detalhe_Romaneio.h"

#include <QApplication>
#include <QHash>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "billing/U_Faturamento.h"
#include "billing/U_Faturamento_SQL.h"
#include "frame/U_Cadastros.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Itens.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Dialogos.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Remessa.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_RemessaArmazem.h"
#include "loads/U_FaturamentoRemessaFormacaoLote.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_SQL.h"
#include "loads/U_Faturamento_Detalhe_Romaneio_Transporte.h"
#include "loads/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace loads {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;

// The constructor stores the new instance here and, when the billing form exists, in that form's
// own pointer too; both then refer to the same screen.
platform::ui::GlobalForm<TF_Faturamento_Detalhe_Romaneio> F_Faturamento_Detalhe_Romaneio;

namespace {

// The mark of the controls that a closed load locks.
constexpr int kMarcaEncerramento = 99;

// Text made of blanks counts as empty, but a zero does not: "  " gives true and "0" gives false.
// Codes for which zero also means missing must go through vazioOuZero.
bool vazio(const Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
// The number is read only when the text is not blank, because the first test ends the expression.
bool vazioOuZero(const Field& f) { return vazio(f) || f.AsFloat() == 0; }

// The SQL constants are decoded as UTF-8, so accented text inside a statement survives; object and
// field names elsewhere go through fromLatin1 and must stay within Latin-1.
QString S(const char* sql) { return QString::fromUtf8(sql); }

// Align::None leaves the panel's place to the Qt layout that the caller adds it to.
Panel* painel(QWidget* pai, const char* nome) {
    auto* p = new Panel(pai, QString::fromLatin1(nome));
    Panel::SetAlign(p, Align::None);
    return p;
}

}  // namespace

// ---- construction ------------------------------------------------------------------------

TF_Faturamento_Detalhe_Romaneio::TF_Faturamento_Detalhe_Romaneio(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Faturamento_Detalhe_Romaneio"));
    const QString titulo = QStringLiteral("Detalhes Romaneio");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    resize(980, 770);
    F_Faturamento_Detalhe_Romaneio = this;
    if (billing::F_Faturamento) billing::F_Faturamento->F_Faturamento_Detalhe_Romaneio = this;
    // Construction accepts a missing billing form and then binds the controls to a null source.
    // FormShow does not accept it, since fat() dereferences the pointer without a test.
    DataSource* ds = billing::F_Faturamento ? billing::F_Faturamento->ds_Romaneio : nullptr;

    // This screen changes an existing load, so creating a row is closed off in both places: the
    // button is hidden and disabled, and the menu entry is disabled.
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    ToolBar1->ButtonWidth = 120;
    b_ImportaPesos = ToolBar1->AddButton(QStringLiteral("b_ImportaPesos"), QStringLiteral("Importar Pesos"));
    b_CalcularFrete = ToolBar1->AddButton(QStringLiteral("b_CalcularFrete"), QStringLiteral("Calcular Frete"));
    b_FecharFrete = ToolBar1->AddButton(QStringLiteral("b_FecharFrete"), QStringLiteral("Fechar Frete"));
    btnEncerrar = ToolBar1->AddButton(QStringLiteral("btnEncerrar"), QStringLiteral("&Fechar Romaneio"),
                                      QStringLiteral("Encerrar / Reabrir Encerramento do Frete"));
    btnControlePallet = ToolBar1->AddButton(QStringLiteral("btnControlePallet"), QStringLiteral("&Controle Pallet"));

    // ---- queries ----
    auto query = [this](const char* nome, const char* sql) {
        // The lambda only names the query and gives it its SQL. Opening waits for FormShow or a
        // later handler, because the parameters come from the load row, which is not settled at
        // construction.
        auto* q = new Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(S(sql));
        return q;
    };
    Q_Parametros = query("Q_Parametros", Q_DR_Parametros_SQL);
    Q_ParametrosExportacao = query("Q_ParametrosExportacao", Q_DR_ParametrosExportacao_SQL);
    Q_Funcionario = query("Q_Funcionario", Q_DR_Funcionario_SQL);
    Q_TIpoOperacaoTransportadora = query("Q_TIpoOperacaoTransportadora", Q_DR_TipoOperacao_SQL);
    Q_Cliente = query("Q_Cliente", Q_DR_Cliente_SQL);
    Q_Container = query("Q_Container", Q_DR_Container_SQL);
    Q_PermissaoFuncionario = query("Q_PermissaoFuncionario", Q_DR_PermissaoFuncionario_SQL);
    Q_UF = query("Q_UF", Q_DR_UF_SQL);
    Q_ModalidadePadrao = query("Q_ModalidadePadrao", billing::Q_ModalidadePadrao_SQL);
    Q_TipoCarga = query("Q_TipoCarga", Q_DR_TipoCarga_SQL);
    Q_Pesagem = query("Q_Pesagem", Q_DR_Pesagem_SQL);
    Q_PesoBruto = query("Q_PesoBruto", Q_DR_PesoBruto_SQL);
    DS_UF = new DataSource(this, QStringLiteral("DS_UF"), Q_UF);
    DS_ModalidadePadrao = new DataSource(this, QStringLiteral("DS_ModalidadePadrao"), Q_ModalidadePadrao);
    DS_TIpoOperacaoTransportadora = new DataSource(this, QStringLiteral("DS_TIpoOperacaoTransportadora"), Q_TIpoOperacaoTransportadora);
    DS_TipoCarga = new DataSource(this, QStringLiteral("DS_TipoCarga"), Q_TipoCarga);
    // The format is set in AfterOpen so that it is applied again after each reopening. Two
    // decimals serve the weighing, three serve the gross weight columns.
    Q_Pesagem->AfterOpen = [](DataSet& d) { d.Fields(0).DisplayFormat = QStringLiteral("#,###,###,##0.00"); };
    Q_PesoBruto->AfterOpen = [](DataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i) d.Fields(i).DisplayFormat = QStringLiteral("#,###,###,##0.000");
    };

    // ---- layout ----
    auto* cliente = new QVBoxLayout(Panel_Client);
    cliente->setContentsMargins(4, 4, 4, 4);
    pgc_dados_gerais = new PageControl(Panel_Client, QStringLiteral("pgc_dados_gerais"));
    cliente->addWidget(pgc_dados_gerais);
    TBS_dados_gerais = pgc_dados_gerais->AddPage(QStringLiteral("TBS_dados_gerais"), QStringLiteral("Dados Gerais"));
    TBS_frete = pgc_dados_gerais->AddPage(QStringLiteral("TBS_frete"), QStringLiteral("Frete"));
    auto* gerais = new QVBoxLayout(TBS_dados_gerais);
    gerais->setContentsMargins(4, 4, 4, 4);

    // The minimum width is the width the text needs, so a tight layout takes room from the edits
    // instead of cutting the label.
    auto rotulo = [](QWidget* pai, const char* nome, const QString& texto) {
        auto* l = new Label(pai, QString::fromLatin1(nome), texto);
        l->setMinimumWidth(l->sizeHint().width());
        return l;
    };
    // The edits made here share the source of the load row, so a typed value goes to Q_Romaneio
    // under the given field name and no copy is kept in the form.
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo) {
        return new DBEdit(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
    };
    // The field named by campo belongs to the load row; chave and texto are columns of the list
    // query. The row therefore stores the key while the user picks by the text.
    auto combo = [ds](QWidget* pai, const char* nome, const char* campo, DataSource* lista, const char* chave, const char* texto) {
        auto* c = new DBLookupComboBox(pai, QString::fromLatin1(nome), ds, QString::fromLatin1(campo));
        c->ListSource = lista;
        c->KeyField = QString::fromLatin1(chave);
        c->ListField = QString::fromLatin1(texto);
        return c;
    };
    // The last three arguments are outputs: they receive the lookup, its code edit and its search
    // button, so that the form's members point at parts owned by the lookup. The three strings
    // before them name the code edit, the button and the description label.
    auto lookup = [this, ds](QWidget* pai, const char* cadastro, const char* campo, const char* descricao, const char* e,
                             const char* b, const char* l, LookupField** f, DBEdit** ed, SpeedButton** bt) {
        *f = new LookupField(pai, QStringLiteral("lk_") + QString::fromLatin1(cadastro), fonte(cadastro), ds,
                             QString::fromLatin1(campo), QString::fromLatin1(descricao));
        (*f)->NameParts(QString::fromLatin1(e), QString::fromLatin1(b), QString::fromLatin1(l));
        *ed = (*f)->BoundCode();
        *bt = (*f)->SearchButton();
        return *f;
    };

    auto* topo = new QHBoxLayout;
    gerais->addLayout(topo);
    Panel1 = painel(TBS_dados_gerais, "Panel1");
    topo->addWidget(Panel1, 1);
    auto* p1 = new QVBoxLayout(Panel1);
    p1->setContentsMargins(2, 2, 2, 2);
    pnlDadosEsquerda = painel(Panel1, "pnlDadosEsquerda");
    p1->addWidget(pnlDadosEsquerda);
    auto* g = new QGridLayout(pnlDadosEsquerda);
    g->setContentsMargins(0, 0, 0, 0);
    // Current grid row. The last cell of a row advances it with r++, so a new cell has to be added
    // before that one, or it lands a row lower.
    int r = 0;
    g->addWidget(rotulo(pnlDadosEsquerda, "lblLacre", QStringLiteral("Lacre")), r, 0);
    g->addWidget(DBEdit6 = edit(pnlDadosEsquerda, "DBEdit6", "NUMERO_LACRE"), r, 1);
    g->addWidget(rotulo(pnlDadosEsquerda, "lblHorarioLacre", QStringLiteral("Horário Lacre")), r, 2);
    g->addWidget(DBHorarioLacre = edit(pnlDadosEsquerda, "DBHorarioLacre", "HORARIO_LACRE"), r++, 3);
    g->addWidget(rotulo(pnlDadosEsquerda, "lblCertificado", QStringLiteral("Certificado")), r, 0);
    g->addWidget(DBEdit1 = edit(pnlDadosEsquerda, "DBEdit1", "NUMERO_CERTIFICADO"), r, 1);
    g->addWidget(rotulo(pnlDadosEsquerda, "lblPesagem", QStringLiteral("Pesagem")), r, 2);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(DBEdit13 = edit(pnlDadosEsquerda, "DBEdit13", "ID_PESAGEM"));
        btn_pesagem = new SpeedButton(pnlDadosEsquerda, QStringLiteral("btn_pesagem"), QStringLiteral("..."));
        btn_pesagem->setFixedWidth(28);
        h->addWidget(btn_pesagem);
        g->addLayout(h, r++, 3);
    }
    // One search line of the header. The three pointers at the end hold addresses of form members,
    // which lookup() fills when the loop below reaches the entry.
    struct Busca {
        const char *rotulo, *nomeRotulo, *cadastro, *campo, *descricao, *edit, *botao, *label;
        LookupField** f;
        DBEdit** e;
        SpeedButton** b;
    };
    const Busca buscas[] = {
        {"Veículo", "lblVeiculoTit", "veiculo", "CODIGO_VEICULO", "VEICULO_DESCRICAO", "DBEdit7", "b_veiculo", "lblVeiculo",
         &lkVeiculo, &DBEdit7, &b_veiculo},
        {"Motorista", "lblMotoristaTit", "motorista", "CODIGO_MOTORISTA", "MOTORISTA_NOME", "DBEdit8", "b_motorista",
         "lblMotorista", &lkMotorista, &DBEdit8, &b_motorista},
        {"Entregador 1", "lblEntregadorTit", "entregador", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME", "DBEdit9", "b_entregador",
         "lblEntregador", &lkEntregador, &DBEdit9, &b_entregador},
        {"Entregador 2", "lblEntregador2Tit", "entregador2", "CODIGO_ENTREGADOR2", "ENTREGADOR_NOME2", "DBE_Entregador2",
         "b_entregador2", "lblEntregador2", &lkEntregador2, &DBE_Entregador2, &b_entregador2},
    };
    // The label takes column 0 and the lookup spans columns 1 to 3 of the same row. A further
    // search line needs an entry in the table, not new layout code.
    for (const Busca& b : buscas) {
        g->addWidget(rotulo(pnlDadosEsquerda, b.nomeRotulo, QString::fromUtf8(b.rotulo)), r, 0);
        g->addWidget(lookup(pnlDadosEsquerda, b.cadastro, b.campo, b.descricao, b.edit, b.botao, b.label, b.f, b.e, b.b), r++, 1, 1, 3);
    }
    g->addWidget(rotulo(pnlDadosEsquerda, "lblPlacaCarreta", QStringLiteral("Placa Carreta")), r, 0);
    g->addWidget(DBEditPlacaCarreta = edit(pnlDadosEsquerda, "DBEditPlacaCarreta", "PLACA_CARRETA"), r, 1);
    g->addWidget(rotulo(pnlDadosEsquerda, "lblPlacaCarreta2", QStringLiteral("Placa Carreta 2")), r, 2);
    g->addWidget(DBEditPlacaCarreta2 = edit(pnlDadosEsquerda, "DBEditPlacaCarreta2", "PLACA_CARRETA2"), r++, 3);
    g->addWidget(Label44 = rotulo(pnlDadosEsquerda, "Label44", QStringLiteral("Selo Fiscal")), r, 0);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(DBEdit16 = edit(pnlDadosEsquerda, "DBEdit16", "SELO_FISCAL_NUMERO"), 3);
        h->addWidget(DBEdit19 = edit(pnlDadosEsquerda, "DBEdit19", "SELO_FISCAL_DIGITO"), 1);
        g->addLayout(h, r, 1);
    }
    g->addWidget(Label45 = rotulo(pnlDadosEsquerda, "Label45", QStringLiteral("Série")), r, 2);
    g->addWidget(DBEdit20 = edit(pnlDadosEsquerda, "DBEdit20", "SELO_FISCAL_SERIE"), r++, 3);
    CheckBox1 = new CheckBox(pnlDadosEsquerda, QStringLiteral("CheckBox1"), QStringLiteral("Importar Pesos"));
    g->addWidget(CheckBox1, r++, 1, 1, 3);

    PanelSetorEntrega = painel(Panel1, "PanelSetorEntrega");
    p1->addWidget(PanelSetorEntrega);
    {
        auto* h = new QHBoxLayout(PanelSetorEntrega);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(rotulo(PanelSetorEntrega, "lblSetorEntregaTit", QStringLiteral("Setor Entrega")));
        h->addWidget(lookup(PanelSetorEntrega, "setor_entrega", "CODIGO_SETOR_ENTREGA", "DESCRICAO_SETOR_ENTREGA", "DBEdit15",
                            "b_setor_entrega", "lblSetorEntrega", &lkSetorEntrega, &DBEdit15, &b_setor_entrega), 1);
    }
    PanelNumeroRomaneio = painel(Panel1, "PanelNumeroRomaneio");
    p1->addWidget(PanelNumeroRomaneio);
    {
        auto* n = new QGridLayout(PanelNumeroRomaneio);
        n->setContentsMargins(0, 0, 0, 0);
        n->addWidget(rotulo(PanelNumeroRomaneio, "lblRomaneio", QStringLiteral("Romaneio")), 0, 0);
        n->addWidget(DBEditRomaneio = edit(PanelNumeroRomaneio, "DBEditRomaneio", "SEQUENCIAL_ROMANEIO"), 0, 1);
        // The load number is the key by which the other queries find this load, so it is shown
        // without being editable, and NoFocus makes the Tab key pass over it.
        DBEditRomaneio->SetReadOnly(true);
        DBEditRomaneio->setFocusPolicy(Qt::NoFocus);
        n->addWidget(rotulo(PanelNumeroRomaneio, "lblTransportadoraTit", QStringLiteral("Transportadora")), 0, 2);
        n->addWidget(lookup(PanelNumeroRomaneio, "transportadora", "SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "DBEdit2",
                            "b_transportadora", "lblTransportadora", &lkTransportadora, &DBEdit2, &b_transportadora), 0, 3);
        n->addWidget(rotulo(PanelNumeroRomaneio, "lblModalidade", QStringLiteral("Modalidade Frete")), 1, 0);
        DBModalidadeFrete = combo(PanelNumeroRomaneio, "DBModalidadeFrete", "CODIGO_MODALIDADE_FRETE", DS_ModalidadePadrao,
                                  "CODIGO_MODALIDADE_FRETE", "DESCRICAO");
        DBModalidadeFrete->setMinimumWidth(240);
        n->addWidget(DBModalidadeFrete, 1, 1);
        n->addWidget(LabelCarregamento = rotulo(PanelNumeroRomaneio, "LabelCarregamento", QStringLiteral("Carregamento")), 1, 2);
        n->addWidget(DBEditCarregamento = edit(PanelNumeroRomaneio, "DBEditCarregamento", "CARREGAMENTO"), 1, 3);
        n->addWidget(lblPedidoCTe = rotulo(PanelNumeroRomaneio, "lblPedidoCTe", QStringLiteral("Pedido CT-e")), 2, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(edtPedidoCTe = edit(PanelNumeroRomaneio, "edtPedidoCTe", "ID_CTE_PEDIDO"));
        b_PedidoCTe = new SpeedButton(PanelNumeroRomaneio, QStringLiteral("b_PedidoCTe"), QStringLiteral("..."));
        b_PedidoCTe->setFixedWidth(28);
        h->addWidget(b_PedidoCTe);
        n->addLayout(h, 2, 1);
        n->addWidget(lblTipoOperacao = rotulo(PanelNumeroRomaneio, "lblTipoOperacao", QStringLiteral("Tipo Operação")), 2, 2);
        cmbTipoOperacaoTransportadora = combo(PanelNumeroRomaneio, "cmbTipoOperacaoTransportadora", "ID_TIPO_OPERACAO_TRANSP",
                                              DS_TIpoOperacaoTransportadora, "ID_TIPO_OPERACAO_TRANSP", "DESCRICAO");
        n->addWidget(cmbTipoOperacaoTransportadora, 2, 3);
        n->setColumnStretch(3, 1);
    }

    auto* direita = new QVBoxLayout;
    topo->addLayout(direita);
    pnlPlacaVeiculo = painel(TBS_dados_gerais, "pnlPlacaVeiculo");
    direita->addWidget(pnlPlacaVeiculo);
    {
        auto* h = new QGridLayout(pnlPlacaVeiculo);
        h->setContentsMargins(2, 2, 2, 2);
        h->addWidget(rotulo(pnlPlacaVeiculo, "lblPlaca", QStringLiteral("Placa")), 0, 0);
        h->addWidget(PLACA_VEICULO = edit(pnlPlacaVeiculo, "PLACA_VEICULO", "PLACA_VEICULO"), 0, 1);
        h->addWidget(rotulo(pnlPlacaVeiculo, "lblUF", QStringLiteral("UF")), 1, 0);
        DBCB_UF = combo(pnlPlacaVeiculo, "DBCB_UF", "UF_PLACA", DS_UF, "UF", "UF");
        h->addWidget(DBCB_UF, 1, 1);
    }
    Panel2 = painel(TBS_dados_gerais, "Panel2");
    direita->addWidget(Panel2);
    {
        auto* h = new QGridLayout(Panel2);
        h->setContentsMargins(2, 2, 2, 2);
        h->addWidget(rotulo(Panel2, "lblGanchos", QStringLiteral("Qtde. Ganchos")), 0, 0);
        h->addWidget(DBEditGanchos = edit(Panel2, "DBEditGanchos", "QUANTIDADE_GANCHO"), 0, 1);
        h->addWidget(rotulo(Panel2, "lblPallet", QStringLiteral("Qtde. Pallet")), 1, 0);
        h->addWidget(DBEdit5 = edit(Panel2, "DBEdit5", "QUANTIDADE_PALLET"), 1, 1);
        Label3 = new Label(Panel2, QStringLiteral("Label3"));
        h->addWidget(Label3, 2, 0, 1, 2);
    }
    GroupBox4 = new GroupBox(TBS_dados_gerais, QStringLiteral("GroupBox4"), QStringLiteral("Situação do Cliente "));
    direita->addWidget(GroupBox4);
    {
        auto* h = new QVBoxLayout(GroupBox4);
        Label20 = rotulo(GroupBox4, "Label20", QStringLiteral("Limite p/ Pedido"));
        h->addWidget(Label20);
    }
    Panel9 = painel(TBS_dados_gerais, "Panel9");
    direita->addWidget(Panel9);
    direita->addStretch();

    Panel5 = painel(TBS_dados_gerais, "Panel5");
    gerais->addWidget(Panel5);
    {
        auto* h = new QHBoxLayout(Panel5);
        h->setContentsMargins(2, 2, 2, 2);
        h->addWidget(rotulo(Panel5, "lblContainer", QStringLiteral("Container")));
        h->addWidget(NUMERO_CONTAINER = edit(Panel5, "NUMERO_CONTAINER", "NUMERO_CONTAINER"));
        h->addWidget(rotulo(Panel5, "lblLacreAgencia", QStringLiteral("Lacre Agência")));
        h->addWidget(DBEditLacreAgencia = edit(Panel5, "DBEditLacreAgencia", "NUMERO_LACRE_AGENCIA"));
        h->addWidget(rotulo(Panel5, "lblLacreNavio", QStringLiteral("Lacre Navio")));
        h->addWidget(DBEditLacreNavio = edit(Panel5, "DBEditLacreNavio", "LACRE_NAVIO"));
        h->addWidget(rotulo(Panel5, "lblLacreInspecao", QStringLiteral("Lacre Inspeção")));
        h->addWidget(DBEditLacreInspecao = edit(Panel5, "DBEditLacreInspecao", "LACRE_INSPECAO"));
    }

    PageControl1 = new PageControl(TBS_dados_gerais, QStringLiteral("PageControl1"));
    gerais->addWidget(PageControl1, 1);
    // Without the tabs the panels keep their height and the room goes below them.
    gerais->addStretch();
    // The pages are created here whatever the load; which of them can be seen is settled later by
    // FormShow, DBEdit2Exit and the helpers. Their order here is the order of the tabs.
    TabPedidoSemLeitor = PageControl1->AddPage(QStringLiteral("TabPedidoSemLeitor"), QStringLiteral("Pedidos Sem Leitor"));
    TabPedidoSemLeitorDastrova = PageControl1->AddPage(QStringLiteral("TabPedidoSemLeitorDastrova"), QStringLiteral("Pedido Sem Leitor"));
    TabSheet2 = PageControl1->AddPage(QStringLiteral("TabSheet2"), QStringLiteral("Fretes por Pedido"));
    TabSheet3 = PageControl1->AddPage(QStringLiteral("TabSheet3"), QStringLiteral("Certificado Sanitário Nacional"));
    TabFreteAutomatico = PageControl1->AddPage(QStringLiteral("TabFreteAutomatico"), QStringLiteral("Fretes por Pedido"));
    TabExpedicaoArmazem = PageControl1->AddPage(QStringLiteral("TabExpedicaoArmazem"), QStringLiteral("Expedição Armazém"));
    tbsTransporte = PageControl1->AddPage(QStringLiteral("tbsTransporte"), QStringLiteral("Transporte"));
    tabRemessaFormacaoLote = PageControl1->AddPage(QStringLiteral("tabRemessaFormacaoLote"), QStringLiteral("Remessa Formação Lote"));
    tabRemessaContaOrdem = PageControl1->AddPage(QStringLiteral("tabRemessaContaOrdem"), QStringLiteral("Remessa por Conta e Ordem"));
    {
        auto* a = new QHBoxLayout(TabExpedicaoArmazem);
        B_importar = new SpeedButton(TabExpedicaoArmazem, QStringLiteral("B_importar"), QStringLiteral("Importar"));
        B_importar->setFixedWidth(90);
        a->addWidget(B_importar);
        a->addStretch();
    }
    {
        auto* st = new QVBoxLayout(tbsTransporte);
        st->setContentsMargins(2, 2, 2, 2);
        pgcTransporte = new PageControl(tbsTransporte, QStringLiteral("pgcTransporte"));
        st->addWidget(pgcTransporte);
        tbsProdutoPredominante = pgcTransporte->AddPage(QStringLiteral("tbsProdutoPredominante"), QStringLiteral("Produto Predominante"));
        tbsValePedagio = pgcTransporte->AddPage(QStringLiteral("tbsValePedagio"), QStringLiteral("Vale Pedágio"));
        tbsPagamentoFrete = pgcTransporte->AddPage(QStringLiteral("tbsPagamentoFrete"), QStringLiteral("Pagamento Frete"));
        QWidget* pp = tbsProdutoPredominante;
        auto* t = new QGridLayout(pp);
        t->addWidget(rotulo(pp, "lblTipoCarga", QStringLiteral("Tipo Carga")), 0, 0);
        cmbTipoCarga = combo(pp, "cmbTipoCarga", "TIPO_CARGA", DS_TipoCarga, "CODIGO", "DESCRICAO");
        t->addWidget(cmbTipoCarga, 0, 1, 1, 3);
        t->addWidget(rotulo(pp, "lblProdutoTit", QStringLiteral("Produto Predominante")), 1, 0);
        // lookup() writes through a pointer to a SpeedButton pointer, so the button arrives in a
        // local first and is then assigned to the member.
        SpeedButton* botao = nullptr;
        t->addWidget(lookup(pp, "produto", "CODIGO_PRODUTO", "DESC_PRODUTO", "DBEProdPredominante",
                            "B_ProdPredominante", "lblProduto", &lkProduto, &DBEProdPredominante, &botao), 1, 1, 1, 3);
        B_ProdPredominante = botao;
        t->addWidget(rotulo(pp, "lblNCMTit", QStringLiteral("NCM")), 2, 0);
        t->addWidget(lblNCM = new Label(pp, QStringLiteral("lblNCM"), QStringLiteral("-")), 2, 1);
        t->addWidget(rotulo(pp, "lblGTINTit", QStringLiteral("GTIN")), 2, 2);
        t->addWidget(lblGTIN = new Label(pp, QStringLiteral("lblGTIN")), 2, 3);
        lblNCM->setMinimumWidth(120);
        lblGTIN->setMinimumWidth(160);
        // Each postal code with its search button.
        auto cep = [&](const char* nomeEdit, const char* campo, const char* nomeBotao, DBEdit** e, SpeedButton** b) {
            auto* h = new QHBoxLayout;
            h->addWidget(*e = edit(pp, nomeEdit, campo));
            *b = new SpeedButton(pp, QString::fromLatin1(nomeBotao), QStringLiteral("..."));
            (*b)->setFixedWidth(28);
            h->addWidget(*b);
            return h;
        };
        t->addWidget(rotulo(pp, "lblCepInicial", QStringLiteral("CEP Inicial")), 3, 0);
        t->addLayout(cep("DBEditCepInicial", "CEP_INICIAL", "B_CEPInicial", &DBEditCepInicial, &B_CEPInicial), 3, 1);
        t->addWidget(rotulo(pp, "lblCepFinal", QStringLiteral("CEP Final")), 3, 2);
        t->addLayout(cep("DBEditCepFinal", "CEP_FINAL", "B_CEPFinal", &DBEditCepFinal, &B_CEPFinal), 3, 3);
        t->setRowStretch(4, 1);
        t->setColumnStretch(3, 1);
    }

    // ---- handlers ----
    pgc_dados_gerais->connect(pgc_dados_gerais, &QTabWidget::currentChanged, this, [this](int) { pgc_dados_geraisChange(pgc_dados_gerais); });
    // Connected after the pages were added, because QTabWidget emits currentChanged when its first
    // page comes in, and the handler would then run with members not yet assigned.
    PageControl1->connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) { PageControl1Change(PageControl1); });
    // The handlers that need the lookup's answer hang on OnAccept rather than on leaving the edit,
    // so that Answer() already belongs to the accepted code when they read it.
    lkTransportadora->OnAccept = [this](LookupField&) { DBEdit2Exit(DBEdit2); };
    lkVeiculo->OnAccept = [this](LookupField&) { DBEdit7Exit(DBEdit7); };
    lkProduto->OnAccept = [this](LookupField&) { DBEProdPredominanteExit(DBEProdPredominante); };
    DBEdit5->OnKeyPress = [this](QObject* s, QChar& k) { DBEdit5KeyPress(s, k); };
    DBEdit13->OnExit = [this](QObject* s) { DBEdit13Exit(s); };
    btn_pesagem->OnClick = [this](QObject* s) { btn_pesagemClick(s); };
    LigaPesquisaF3(DBEdit13, btn_pesagem);
    lkSetorEntrega->OnAccept = [this](LookupField&) { DBEdit15Exit(DBEdit15); };
    // The helpers receive the whole form, so they are created after the controls and queries they
    // can reach through it. Moving one of them up would hand it members that are not assigned yet.
    Itens = new ItensSemLeitor(*this);
    Frete = new FreteRomaneio(*this);
    Transporte = new TransporteRomaneio(*this, tbsValePedagio);
    PagamentoFrete = new PagamentoFreteRomaneio(*this, tbsPagamentoFrete);
    Armazem = new RemessaArmazem(*this);
    Remessas = new RemessasRomaneio(*this);
}

// Nothing is cancelled when EditaRegistro never received a usable list, or when the row has
// already left the edit state.
TF_Faturamento_Detalhe_Romaneio::~TF_Faturamento_Detalhe_Romaneio() {
    // What the screen left unsaved goes back as it was; the list stays on its row.
    if (editada_ && editada_->Editing()) editada_->Cancel();
}

void TF_Faturamento_Detalhe_Romaneio::EditaRegistro(const velmo::telas::AlteraRegistro& pedido) {
    // Only a Query is accepted: a null list or another kind of dataset leaves editada_ as it was
    // and the row unprepared. The controls do not read through editada_; they use rom(), while
    // editada_ serves the cancel in the destructor.
    auto* lista = dynamic_cast<Query*>(pedido.lista);
    if (!lista) return;
    editada_ = lista;
    PreparaAlteracao(lista);
}

// ---- helpers -----------------------------------------------------------------------------

LookupSource TF_Faturamento_Detalhe_Romaneio::fonte(const char* cadastro) {
    // Starts from the shared source for the entity and, for vehicle and product, replaces describe
    // with a function that keeps the shared one in le and calls it when needed. Other names get
    // the shared source unchanged.
    LookupSource s = velmo::FonteCadastro(cadastro);
    const QString chave = QString::fromLatin1(cadastro);
    if (chave == QLatin1String("veiculo")) {
        // The vehicle read last is not read again.
        s.describe = [this, le = s.describe](long long codigo) {
            // With 12 as the last vehicle, code 12 is answered from the load row and code 15 goes
            // to the database. The short answer carries no columns, which is enough because
            // DBEdit7Exit reads CAPACIDADE_CARGA only for a code that differs from the last one.
            if (double(codigo) != vCodigoVeiculoOld) return le(codigo);
            LookupAnswer a;
            a.found = true;
            a.description = campo("VEICULO_DESCRICAO").AsString();
            return a;
        };
    } else if (chave == QLatin1String("produto")) {
        // An unknown product leaves nothing of itself behind.
        s.describe = [this, le = s.describe](long long codigo) {
            // The labels and fields are reached through this when the function is called. That
            // matters because the product lookup is created before lblNCM and lblGTIN.
            LookupAnswer a = le(codigo);
            if (!a.found) {
                campo("CODIGO_PRODUTO").Clear();
                campo("DESC_PRODUTO").Clear();
                lblNCM->setText(QStringLiteral("-"));
                lblGTIN->clear();
            }
            return a;
        };
    }
    return s;
}

// Precondition for nearly the whole screen: the billing form must be alive, as the pointer is not
// tested here.
billing::TF_Faturamento& TF_Faturamento_Detalhe_Romaneio::fat() const { return *billing::F_Faturamento; }
// The dataset is shared with the billing form, so edits, posts and cancels made here act on the
// row that form holds as well.
DataSet& TF_Faturamento_Detalhe_Romaneio::rom() const { return *fat().Q_Romaneio; }
// The method is const but returns a field that can be written, so campo(...).SetValue changes the
// shared load row and needs that row in edit.
Field& TF_Faturamento_Detalhe_Romaneio::campo(const char* nome) const { return rom().FieldByName(QString::fromLatin1(nome)); }

int TF_Faturamento_Detalhe_Romaneio::parametro(const char* nome) const {
    // A closed or empty parameter query reads as 0. Tests for == 1 then turn a feature off, while
    // tests for != 1 turn it on: without parameters b_FecharFrete is shown in freight mode,
    // because VALIDAR_FRETE_PREV_REALIZADO is not 1.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
    return int(Q_Parametros->FieldByName(QString::fromLatin1(nome)).AsInteger());
}

QString TF_Faturamento_Detalhe_Romaneio::parametroTexto(const char* nome) const {
    // The text counterpart gives an empty string when there is no parameter row, so comparisons
    // with a layout letter fail and the integration stays off.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return {};
    return Q_Parametros->FieldByName(QString::fromLatin1(nome)).AsString();
}

QString TF_Faturamento_Detalhe_Romaneio::RetornaMascaraPlaca(const QString& uf) {
    QString mascara;
    // The mask comes back through the second argument; mascara starts empty, and an empty mask
    // means free typing.
    billing::TF_Faturamento::MascaraPlaca(uf, mascara);
    return mascara;
}

QString TF_Faturamento_Detalhe_Romaneio::MascaraEdicao(const QString& mascara) { return velmo::MascaraEdicao(mascara); }

void TF_Faturamento_Detalhe_Romaneio::removeMascarasPlaca() {
    // Drops the masks of the three plate edits together and records that the load follows export
    // rules. FormShow must apply its mask for the state and clear the flag before calling this, or
    // it would undo the result. A second call changes nothing more.
    for (DBEdit* e : {PLACA_VEICULO, DBEditPlacaCarreta, DBEditPlacaCarreta2}) e->SetEditMask(QString());
    v_pedido_exportacao = true;
}

void TF_Faturamento_Detalhe_Romaneio::AtualizaSituacaoEncerramento(const QString& lacre) {
    // The seal number itself is the closed state: a load counts as closed as soon as the seal is
    // not blank. A seal of "  " leaves it open, "A123" closes it.
    const bool fechado = !lacre.trimmed().isEmpty();
    // Within these containers only controls carrying the closing mark are switched; the others
    // keep the state given by other rules. A control added to one of them needs the mark if
    // closing the load must lock it.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, TabSheet2, TabFreteAutomatico, TabSheet3, TabExpedicaoArmazem,
                                                     tabRemessaFormacaoLote, TBS_frete})
        velmo::HabilitaControlesMarcados(w, !fechado, kMarcaEncerramento);
    btnEncerrar->setText(fechado ? QStringLiteral("&Reabrir Romaneio") : QStringLiteral("&Fechar Romaneio"));
    b_FecharFrete->setEnabled(!fechado);
    btnControlePallet->setEnabled(!fechado);
    // The test covers a call made before the constructor has created Remessas, which is the last
    // of the helpers.
    if (Remessas) Remessas->AtualizaBotaoFecharRemessa();
}

void TF_Faturamento_Detalhe_Romaneio::HabilitaCamposNotasEmitidas() {
    // One invoice is enough to lock the header. A count of 0 leaves it editable.
    const bool semNotas = !(campo("NOTAS_FISCAIS").AsFloat() > 0);
    for (QWidget* pai : std::initializer_list<QWidget*>{Panel1, Panel2, Panel5, PanelNumeroRomaneio, pnlDadosEsquerda, pnlPlacaVeiculo})
        for (QWidget* w : pai->findChildren<QWidget*>()) {
            // Edits and combos are only ever switched off here, not back on, so a field that
            // another rule disabled, such as a plate that came from a weighing, is not reopened.
            // Search buttons are set in both directions. Panels nested in Panel1 are visited more
            // than once, with the same result.
            if (dynamic_cast<DBEdit*>(w) || dynamic_cast<DBLookupComboBox*>(w)) {
                SetColor(w, semNotas ? clWindow() : clMenu());
                if (!semNotas) w->setEnabled(false);
            } else if (dynamic_cast<SpeedButton*>(w)) {
                w->setEnabled(semNotas);
            }
        }
}

void TF_Faturamento_Detalhe_Romaneio::AjustaAlturaTela() {
    // isHidden tells whether the widget itself was hidden, even while the form is not on screen
    // yet. isVisible would answer false for children of a form not shown and give the wrong height
    // during FormShow.
    if (!PageControl1->isHidden()) {
        resize(width(), 770);
        return;
    }
    // Without tabs the height is a base plus the optional panels. If Panel2 asks for 90 pixels and
    // Panel5 is hidden, the result is 460 + 90 = 550. Visibility must be settled before the call,
    // because it is what gets measured.
    int altura = 460;
    if (!Panel2->isHidden()) altura += Panel2->sizeHint().height();
    if (!Panel5->isHidden()) altura += Panel5->sizeHint().height();
    resize(width(), altura);
}

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool visivel) {
    for (QWidget* w : std::initializer_list<QWidget*>{lblPedidoCTe, edtPedidoCTe, b_PedidoCTe}) w->setVisible(visivel);
}

bool TF_Faturamento_Detalhe_Romaneio::TransportadoraGeraMDFe(double codigoEmpresa, double transportadora) {
    // Both columns must be 1; no row, or a 1 in just one of them, means no.
    auto gera = [](platform::db::Query& q) { return !q.IsEmpty() && q.Fields(0).AsInteger() == 1 && q.Fields(1).AsInteger() == 1; };
    {
        Sql s(S(Q_DR_TransportadoraMDFe_SQL));
        // The carrier is asked first and the company is the second chance. A carrier row of 1 and
        // 0 fails, and a company row of 1 and 1 then still gives true. The inner block ends the
        // first statement before the second is made.
        if (gera(s.Bind("TRANSPORTADORA", transportadora).Open())) return true;
    }
    // Without a valid company code there is nothing to look up, so the carrier's refusal stands.
    if (codigoEmpresa <= 0) return false;
    Sql s(S(Q_DR_TransportadoraEmpresaMDFe_SQL));
    return gera(s.Bind("CODIGO_EMPRESA", codigoEmpresa).Open());
}

QString TF_Faturamento_Detalhe_Romaneio::RetornaNCMProduto(const QVariant& codigoProduto) {
    Sql s(S(Q_DR_NCMProduto_SQL));
    return s.Bind("CODIGO", codigoProduto).Text();
}

QString TF_Faturamento_Detalhe_Romaneio::RetornaGTINProduto(const QVariant& codigoProduto, double codigoEmpresa) {
    Sql s(S(Q_DR_GTINProduto_SQL));
    // The product code is bound as text here, while RetornaNCMProduto binds the variant as it
    // came. The answer also depends on the company, which the callers take from the billing form's
    // selection.
    return s.Bind("CODIGO", codigoProduto.toString()).Bind("CODIGO_EMPRESA", codigoEmpresa).Text();
}

// ---- show --------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::FormShow(QObject* sender) {
    // The order of this method matters. Parameters are opened before the rules that read them,
    // since parametro() answers 0 until then; visibility is decided before the height is measured;
    // and the lock of a closed load comes near the end, over the states set earlier.
    billing::TF_Faturamento& f = fat();
    const double empresa = campo("CODIGO_EMPRESA").AsFloat();
    const double romaneio = campo("SEQUENCIAL_ROMANEIO").AsFloat();
    // First mask, chosen by the state of the plate. It is removed further down when the company's
    // country or a client of the load calls for plates without a fixed format.
    PLACA_VEICULO->SetEditMask(MascaraEdicao(RetornaMascaraPlaca(campo("UF_PLACA").AsString().trimmed())));
    pgc_dados_gerais->SetActivePage(TBS_dados_gerais);
    PageControl1->setCurrentIndex(0);
    // A blank modality is held as 0 and so takes the same branches as code 0, both for Panel9
    // below and for the required fields in B_GravaClick.
    vCodigoModalidadeFrete = vazio(campo("CODIGO_MODALIDADE_FRETE")) ? 0 : int(campo("CODIGO_MODALIDADE_FRETE").AsInteger());
    FirstTabField = DBEdit2;
    // Recorded from the row so that the vehicle already on the load counts as read: its
    // description comes from the row, and leaving the field without a change does not copy the
    // capacity again.
    vCodigoVeiculoOld = campo("CODIGO_VEICULO").AsFloat();
    TF_DetailGrid2::FormShow(sender);
    // The names the load row already holds; the exits read them again only when a code changes.
    const std::pair<LookupField*, const char*> nomes[] = {
        {lkVeiculo, "VEICULO_DESCRICAO"}, {lkMotorista, "MOTORISTA_NOME"}, {lkEntregador, "ENTREGADOR_NOME"},
        {lkEntregador2, "ENTREGADOR_NOME2"}, {lkSetorEntrega, "DESCRICAO_SETOR_ENTREGA"}, {lkProduto, "DESC_PRODUTO"}};
    for (const auto& [lk, nome] : nomes) lk->Description()->setText(campo(nome).AsString());
    const bool semNotas = campo("NOTAS_FISCAIS").AsFloat() <= 0;
    // In Qt a disabled panel disables its children, so a load with invoices is locked here as a
    // block. HabilitaCamposNotasEmitidas later treats the single controls and their colours.
    for (Panel* p : {Panel1, Panel2, Panel5}) p->setEnabled(semNotas);
    B_importar->setEnabled(f.cbPendentes->Checked());
    vExecutouAtualizacaoLimiteCredCliente = false;
    // Closing first makes a second showing read fresh data with the new values, instead of keeping
    // the rows of the load shown before. An empty list serves queries without parameters.
    auto abre = [](Query* q, std::initializer_list<std::pair<const char*, QVariant>> params) {
        q->Close();
        for (const auto& [nome, valor] : params) q->ParamByName(QString::fromLatin1(nome)).setValue(valor);
        q->Open();
    };
    usuario = velmo::RetornaUsuario();
    abre(Q_Parametros, {{"CODIGO_EMPRESA", empresa}});
    // The export parameters belong to the company selected in the billing form; the other
    // parameters above belong to the company of the load. The two codes can differ.
    abre(Q_ParametrosExportacao, {{"CODIGO_EMPRESA", double(f.CodigoSelecionado())}});
    abre(Q_Funcionario, {{"USUARIO", usuario.trimmed()}});
    abre(Q_PesoBruto, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    abre(Q_Pesagem, {{"CODIGO_EMPRESA", empresa}, {"PLACA", campo("PLACA_VEICULO").AsString()}, {"DATA_SAIDA", campo("DATA_SAIDA").Value()}});
    MASK_CNPJ = velmo::RetornaConfig(QStringLiteral("MASCARA_CNPJ")).toString();
    Transporte->AoExibir();
    PagamentoFrete->AoExibir();
    // Cleared before the country and client tests, since removeMascarasPlaca sets it to true;
    // cleared after them, it would lose their result.
    v_pedido_exportacao = false;
    if (Q_Parametros->FieldByName(QStringLiteral("CODIGO_PAIS")).AsInteger() != 55) removeMascarasPlaca();
    // Either the integration switch or layout "A" brings in the operation type. The list is read
    // only in that case, and the label and combo are shown or hidden together.
    const bool tipoOperacao = parametro("ATIVAR_INTEGRACAO_MULTI_CTE") == 1 || parametroTexto("LAYOUT_INTEGRACAO") == QLatin1String("A");
    if (tipoOperacao) abre(Q_TIpoOperacaoTransportadora, {});
    lblTipoOperacao->setVisible(tipoOperacao);
    cmbTipoOperacaoTransportadora->setVisible(tipoOperacao);
    abre(Q_Cliente, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    if (!Q_Cliente->IsEmpty()) {
        // The label follows the first client of the load only, as the query has not moved since it
        // was opened. A type other than P or D leaves the text as it stands.
        const QString tipo = Q_Cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString();
        if (tipo == QLatin1String("P")) Label20->setText(QStringLiteral("Limite p/ Pedido"));
        else if (tipo == QLatin1String("D")) Label20->setText(QStringLiteral("Limite p/ Dia"));
    }
    // The scan covers the clients of the load, because a single one of type E is enough to free
    // the plates from their mask, wherever it stands in the list.
    for (Q_Cliente->First(); !Q_Cliente->Eof(); Q_Cliente->Next())
        if (Q_Cliente->FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("E")) removeMascarasPlaca();
    if (!Q_ParametrosExportacao->IsEmpty() && !Q_ParametrosExportacao->FieldByName(QStringLiteral("MASCARA_NUMERO_CONTAINER")).AsString().isEmpty())
        NUMERO_CONTAINER->SetEditMask(MascaraEdicao(Q_ParametrosExportacao->FieldByName(QStringLiteral("MASCARA_NUMERO_CONTAINER")).AsString()));
    // A weighing dictates the plate, so plate and state are not typed while one is set. If the row
    // has the weighing but no plate, the exit handler is run now to fetch it.
    const bool comPesagem = !vazio(campo("ID_PESAGEM"));
    PLACA_VEICULO->setEnabled(!comPesagem);
    DBCB_UF->setEnabled(!comPesagem);
    if (comPesagem && vazio(campo("PLACA_VEICULO"))) DBEdit13Exit(DBEdit13);
    // The same screen serves two modes. With the freight flag of the billing form, weights,
    // pallets and credit give way to the freight page and its buttons; without it, the reverse. A
    // control that belongs to one mode has to be set in both branches, as the form may be shown
    // again in the other.
    if (f.frete) {
        CheckBox1->setVisible(false);
        b_ImportaPesos->setVisible(false);
        Panel2->setVisible(false);
        GroupBox4->setVisible(false);
        TBS_frete->SetTabVisible(true);
        b_CalcularFrete->setVisible(parametro("CALCULA_FRETE_AUTOMATICO") != 0);
        PanelSetorEntrega->setVisible(parametro("CALCULA_FRETE_AUTOMATICO") != 0);
        // Panel9 appears for modalities 0 and 3, which includes a load that had none when the
        // screen opened.
        Panel9->setVisible(vCodigoModalidadeFrete == 0 || vCodigoModalidadeFrete == 3);
        b_FecharFrete->setVisible(parametro("VALIDAR_FRETE_PREV_REALIZADO") != 1);
    } else {
        // Runs before AbreItens further down, so the items are read with the imported weights
        // already stored. After it, the grid would still hold the old figures.
        if (parametro("IMPORTA_PESOS_PEDIDO") == 1) ImportaPesosPedido(romaneio);
        Panel2->setVisible(true);
        GroupBox4->setVisible(true);
        b_ImportaPesos->setVisible(true);
        TBS_frete->SetTabVisible(false);
        b_CalcularFrete->setVisible(false);
        b_FecharFrete->setVisible(false);
        PanelSetorEntrega->setVisible(false);
        Panel9->setVisible(false);
        vRamoAtividade = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("RAMO_ATIVIDADE"),
                                                  QStringLiteral("CODIGO_EMPRESA"), QString(), empresa).toString();
    }
    vMetodoExpedicao = velmo::RetornaConfig(QStringLiteral("METODO_EXPEDICAO")).toString();
    vUtilizaReplicacaoDados = velmo::RetornaConfig(QStringLiteral("UTILIZA_REPLICACAO_DADOS"));
    // A failed read and a null value both end as 0, so the screen opens with this credit option
    // off rather than stopping at an optional parameter.
    try {
        vUtilizaLimiteCreditoRpl = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PARAMETROS"), QStringLiteral("UTILIZA_LIMITE_CREDITO_RPL"),
                                                            QStringLiteral("CODIGO_EMPRESA"), QString(), velmo::RetornaEmpresa());
        if (vUtilizaLimiteCreditoRpl.isNull()) vUtilizaLimiteCreditoRpl = 0;
    } catch (const std::exception&) {
        vUtilizaLimiteCreditoRpl = 0;
    }
    Itens->AbreItens();
    abre(Q_Container, {{"SEQUENCIAL_ROMANEIO", romaneio}});
    const QString paisEmpresa = velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString();
    // The panel shows when the load has a container row, or without one when the configured
    // country code is 5860. A row that was found also overwrites the container number of the load
    // with its first column.
    if (!Q_Container->IsEmpty() || paisEmpresa == QLatin1String("5860")) {
        Panel5->setVisible(true);
        if (!Q_Container->IsEmpty()) campo("NUMERO_CONTAINER").SetValue(Q_Container->Fields(0).Value());
    } else {
        Panel5->setVisible(false);
    }
    // The loading number is tied to a company switch and is not offered in freight mode. The same
    // result is passed on to Remessas->AoExibir below, so both follow one decision.
    const bool csn = parametro("UTILIZA_CONTROLE_CSN") == 1 && !f.frete;
    LabelCarregamento->setVisible(csn);
    DBEditCarregamento->setVisible(csn);
    const bool selo = parametro("UTILIZA_SELO_FISCAL") == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Label44, DBEdit16, DBEdit19, Label45, DBEdit20}) w->setVisible(selo);
    Itens->AtualizaHistCreditoCliente();
    lkTransportadora->Check();
    Armazem->AoExibir();
    if (f.Q_Parametros->Active() && f.Q_Parametros->FieldByName(QStringLiteral("SOLICITA_PLACA_EXPEDICAO")).AsInteger() == 1 && comPesagem)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, btn_pesagem, PLACA_VEICULO, DBCB_UF}) {
            w->setEnabled(false);
            SetColor(w, clMenu());
        }
    abre(Q_PermissaoFuncionario, {{"USUARIO", usuario.trimmed()}});
    // Column 0 grants the hooks and column 1 the pallets. A user without a permission row gets
    // neither: the fields stay readable but disabled, in the colour of the form.
    const bool ganchos = !Q_PermissaoFuncionario->IsEmpty() && Q_PermissaoFuncionario->Fields(0).AsInteger() != 0;
    const bool pallets = !Q_PermissaoFuncionario->IsEmpty() && Q_PermissaoFuncionario->Fields(1).AsInteger() != 0;
    DBEditGanchos->setEnabled(ganchos);
    SetColor(DBEditGanchos, ganchos ? clWindow() : clBtnFace());
    DBEdit5->setEnabled(pallets);
    SetColor(DBEdit5, pallets ? clWindow() : clBtnFace());
    abre(Q_UF, {});
    Q_ModalidadePadrao->Close();
    // The list of modalities depends on the major version of the invoice layout: "4.00" gives 4,
    // and a missing parameter gives 0.
    Q_ModalidadePadrao->ParamByName(QStringLiteral("PRIMEIRO_DIGITO_VERSAO")).setValue(parametroTexto("VERSAO_XML_NFE").left(1).toInt());
    Q_ModalidadePadrao->Open();
    // The first modality of the list is a default for a blank field; one already chosen is kept.
    if (vazio(campo("CODIGO_MODALIDADE_FRETE")) && !Q_ModalidadePadrao->IsEmpty())
        campo("CODIGO_MODALIDADE_FRETE").SetValue(Q_ModalidadePadrao->Fields(0).Value());
    // The items-without-reader tabs show by the load's items.
    TabPedidoSemLeitor->SetTabVisible(false);
    TabPedidoSemLeitorDastrova->SetTabVisible(false);
    Itens->MostraAba();
    // Both freight tabs start hidden on each showing, and the freight helper runs only in freight
    // mode, after this, so its decisions are not overwritten here.
    TabSheet2->SetTabVisible(false);
    TabFreteAutomatico->SetTabVisible(false);
    Remessas->AoExibir(csn);
    if (f.frete) Frete->AoExibir();
    // Called after the panels and tabs have been shown or hidden, since the height is computed
    // from what remains.
    AjustaAlturaTela();
    // Whether this tab is visible is decided in DBEdit2Exit, the accept handler of the carrier
    // lookup. The labels for NCM and GTIN are not bound to the row and have to be filled by hand.
    if (tbsTransporte->TabVisible()) {
        abre(Q_TipoCarga, {});
        if (!vazio(campo("CODIGO_PRODUTO"))) {
            lblNCM->setText(RetornaNCMProduto(campo("CODIGO_PRODUTO").Value()));
            lblGTIN->setText(RetornaGTINProduto(campo("CODIGO_PRODUTO").Value(), double(f.CodigoSelecionado())));
        }
        PreencheDadosTransporte();
        PageControl1->SetActivePage(tbsTransporte);
    }
    // The later choice wins: a visible items tab is brought to the front even when the transport
    // tab was activated just above.
    if (TabPedidoSemLeitor->TabVisible()) PageControl1->SetActivePage(TabPedidoSemLeitor);
    else if (TabPedidoSemLeitorDastrova->TabVisible()) PageControl1->SetActivePage(TabPedidoSemLeitorDastrova);
    HabilitaCamposNotasEmitidas();
    lkTransportadora->Check();
    // isVisibleTo asks whether the edit would show once the form does, so the test also works
    // while the form itself is not on screen yet. Focus is not sent to a locked edit.
    if (DBEdit2->isEnabled() && DBEdit2->isVisibleTo(this)) SetActiveControl(DBEdit2);
    // Once the load has a billing date, it can no longer be closed or reopened from here.
    btnEncerrar->setEnabled(vazio(campo("DATA_FATURAMENTO")));
    AtualizaSituacaoEncerramento(campo("NUMERO_LACRE").AsString());
    Itens->AtualizaEdicaoColunas();
    // An open load's freight buttons follow the freight's own rules, not only the seal.
    if (f.frete && vazio(campo("NUMERO_LACRE"))) Frete->HabilitaBotoesFrete();
    btnControlePallet->setVisible(campo("ATIVAR_CONTROLE_PALLET").AsInteger() == 1);
    QApplication::processEvents();
}

// ---- header ------------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::DBEdit2Exit(QObject*) {
    // Carrier rules, run when the lookup accepts a code: a blank carrier takes its name and CT-e
    // order with it, and a known one shows the order fields only if it issues transport documents.
    // The transport tab follows afterwards from the MDF-e check.
    const bool comTransportadora = !vazio(campo("SEQUENCIAL_TRANSPORTADORA"));
    if (!comTransportadora) {
        campo("RAZAO_SOCIAL").Clear();
        campo("ID_CTE_PEDIDO").Clear();
        ExibePedidoCTe(false);
    } else {
        const auto& a = lkTransportadora->Answer();
        // found is tested first, so an unknown code hides the order fields whatever the answer's
        // columns hold.
        ExibePedidoCTe(a.found && a.columns.value(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).toInt() == 1);
    }
    const bool transporte =
        comTransportadora && TransportadoraGeraMDFe(campo("CODIGO_EMPRESA").AsFloat(), campo("SEQUENCIAL_TRANSPORTADORA").AsFloat());
    tbsTransporte->SetTabVisible(transporte);
    bool algumaAba = false;
    // The frame goes away when none of its tabs is left, for example when the transport tab was
    // the last one visible. The height is adjusted after that, as it depends on the frame.
    for (TabSheet* t : PageControl1->Pages()) algumaAba = algumaAba || t->TabVisible();
    PageControl1->setVisible(algumaAba);
    AjustaAlturaTela();
    if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
    if (transporte) PreencheDadosTransporte();
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit7Exit(QObject*) {
    if (vazio(campo("CODIGO_VEICULO"))) {
        campo("VEICULO_DESCRICAO").Clear();
        return;
    }
    // From vehicle 12 to 15 the capacity of 15 is copied and the focus moves to the driver.
    // Leaving the field again with 15 skips the block, so a capacity is not overwritten without a
    // change of vehicle.
    if (campo("CODIGO_VEICULO").AsFloat() != vCodigoVeiculoOld) {
        // Updated here, after the lookup has answered. If it were set earlier, the function in
        // fonte() would take the new code for the one already read and answer without the
        // CAPACIDADE_CARGA needed on the next line.
        vCodigoVeiculoOld = campo("CODIGO_VEICULO").AsFloat();
        campo("CAPACIDADE_CARGA").SetValue(lkVeiculo->Answer().columns.value(QStringLiteral("CAPACIDADE_CARGA")));
        SetActiveControl(DBEdit8);
    }
    // Also runs when the vehicle did not change; only a blank code returns before it.
    billing::TF_Faturamento::AplicaEquipePadrao(rom(), *lkMotorista, *lkEntregador, false);
}

void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(QObject*) {
    if (vazio(campo("CODIGO_PRODUTO"))) return;
    const auto& a = lkProduto->Answer();
    // The row keeps both the typed code and the internal sequence of the product, so they are
    // written together. Changing one alone would leave the row pointing at two products.
    campo("SQ_PRODUTO_PREDOMINANTE").SetValue(a.columns.value(QStringLiteral("SEQUENCIAL_PRODUTO")));
    lblNCM->setText(RetornaNCMProduto(campo("CODIGO_PRODUTO").Value()));
    lblGTIN->setText(RetornaGTINProduto(campo("CODIGO_PRODUTO").Value(), double(fat().CodigoSelecionado())));
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit5KeyPress(QObject*, QChar& key) {
    if (campo("ATIVAR_CONTROLE_PALLET").AsInteger() != 1) return;
    // A null character swallows the key, so nothing reaches the edit. With pallet control active,
    // the quantity comes from its own dialog and must not be typed over.
    key = QChar(0);
    MessageDlg(QStringLiteral("Atenção! O controle de pallet está ativo, informe a quantidade de pallets clicando no botão Controle Pallet! "),
               MsgDlgType::mtInformation, mbOK);
}

void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte() {
    billing::TF_Faturamento& f = fat();
    // Fills in defaults from the parameters of the billing form, and only into blank fields. It
    // can therefore run at showing and again after a change of carrier without replacing what the
    // user entered. Without a parameter row it does nothing.
    if (!f.Q_Parametros->Active() || f.Q_Parametros->IsEmpty()) return;
    auto param = [&f](const char* nome) -> Field& { return f.Q_Parametros->FieldByName(QString::fromLatin1(nome)); };
    if (!vazio(param("TIPO_CARGA")) && vazio(campo("TIPO_CARGA"))) {
        if (!Q_TipoCarga->Active()) Q_TipoCarga->Open();
        campo("TIPO_CARGA").SetValue(param("TIPO_CARGA").Value());
    }
    if (!vazio(param("SEQ_PRODUTO_PREDOMINANTE")) && vazio(campo("CODIGO_PRODUTO"))) {
        Sql s(S(Q_DR_ProdutoPorSequencial_SQL));
        auto& q = s.Bind("SEQUENCIAL_PRODUTO", param("SEQ_PRODUTO_PREDOMINANTE").AsFloat()).Open();
        // Column 0 is the product code and column 1 its sequence. A sequence that no longer finds
        // a product leaves both fields blank; otherwise Check brings in the description.
        if (!q.IsEmpty()) {
            campo("CODIGO_PRODUTO").SetValue(q.Fields(0).Value());
            campo("SQ_PRODUTO_PREDOMINANTE").SetValue(q.Fields(1).Value());
            lkProduto->Check();
        }
    }
    if (param("PREENCHER_CEP_AUTOMATICAMENTE").AsInteger() == 1) {
        // The first postal code comes from a column the load row already carries, and is skipped
        // if that is blank; the last one comes from a query for the load's first client.
        if (vazio(campo("CEP_INICIAL")) && !vazio(campo("PRODUTO_PREDOMINANTE_CEP")))
            campo("CEP_INICIAL").SetValue(campo("PRODUTO_PREDOMINANTE_CEP").Value());
        if (vazio(campo("CEP_FINAL"))) {
            Sql s(S(Q_DR_CepPrimeiroCliente_SQL));
            campo("CEP_FINAL").SetValue(s.Bind("SEQUENCIAL_ROMANEIO", campo("SEQUENCIAL_ROMANEIO").AsFloat()).Value());
        }
    }
}

// ---- weighing ----------------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::btn_pesagemClick(QObject*) {
    SetActiveControl(DBEdit13);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    // The company code is a number of the load row, not typed text.
    const QString sql = S(Q_DR_PesagemBusca_SQL).arg(campo("CODIGO_EMPRESA").AsInteger());
    const QVariant id = p->Open(sql, 3, 1, 3, velmo::pgWordSearch);
    // A search closed without a choice returns nothing, and the row is left as it was, not even
    // put in edit.
    if (id.isNull() || id.toString().isEmpty()) return;
    // Writing a field needs the row in edit, and a row that is already being edited must not be
    // opened again.
    if (rom().State() == DataSetState::Browse) rom().Edit();
    campo("ID_PESAGEM").SetValue(id);
    // Setting the field from code does not leave the edit, so the check and the fetch of the plate
    // are called directly.
    DBEdit13Exit(DBEdit13);
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit13Exit(QObject*) {
    // Moves the text still in the edit into the field. Without it, the lines below would judge the
    // previous weighing, because B_GravaClick can call this while the cursor is still in the edit.
    DBEdit13->CommitPendingEdit();
    // The refusal lasts until the next check. It is set again before the message and the abort, so
    // a later save finds it and checks once more.
    pesagemRecusada_ = false;
    if (vazio(campo("ID_PESAGEM"))) {
        // Without a weighing, plate and state go back to manual typing.
        PLACA_VEICULO->setEnabled(true);
        DBCB_UF->setEnabled(true);
        return;
    }
    // The answer is the reason for the refusal; an empty text means the weighing may be used. The
    // load number goes along with the weighing number.
    const QString recusa = velmo::ValidaPesagem(campo("ID_PESAGEM").AsInteger(), campo("SEQUENCIAL_ROMANEIO").AsInteger());
    if (!recusa.isEmpty()) {
        // The weighing stays typed for the user to correct, but may not be saved as it is.
        pesagemRecusada_ = true;
        MessageDlg(recusa, MsgDlgType::mtWarning, mbOK);
        SetActiveControl(DBEdit13);
        rtl::Abort();
    }
    Sql s(S(Q_DR_PesagemPlaca_SQL));
    auto& q = s.Bind("ID_PESAGEM", campo("ID_PESAGEM").AsFloat()).Open();
    const QVariant placa = q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    // Written even when it is null, so that the plate of an earlier weighing does not remain
    // beside a number that was not found.
    campo("PLACA_VEICULO").SetValue(placa);
    if (placa.isNull() || placa.toString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Id da Pesagem não localizado! Verifique as Pesagens efetuadas no Balanção!"), MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    campo("UF_PLACA").SetValue(q.Fields(1).Value());
    // The plate is filled by this point and so gets locked. A weighing that brings a plate but no
    // state leaves the state open to be typed.
    PLACA_VEICULO->setEnabled(vazio(campo("PLACA_VEICULO")));
    DBCB_UF->setEnabled(vazio(campo("UF_PLACA")));
}

void TF_Faturamento_Detalhe_Romaneio::btnObterPesoClick(QObject*) { ObtemPesoPesagem(); }

void TF_Faturamento_Detalhe_Romaneio::ObtemPesoPesagem() {
    // Puts the weight of the load's weighing on the current item only. Without items it ends
    // silently; without a weighing, or with one that is not found, it explains and sends the focus
    // to the weighing field.
    Query& itens = *Itens->Q_Item_Pedido;
    if (!itens.Active() || itens.IsEmpty()) return;
    if (vazio(campo("ID_PESAGEM"))) {
        MessageDlg(QStringLiteral("Atenção: É necessário informar uma pesagem para poder obter o peso correspondente. Por favor verifique!"),
                   MsgDlgType::mtError, mbOK);
        SetActiveControl(DBEdit13);
        return;
    }
    Sql s(S(Q_DR_PesoPesagem_SQL));
    auto& q = s.Bind("ID_PESAGEM", campo("ID_PESAGEM").AsInteger()).Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção: A Pesagem informada não foi localizada. Por favor verifique!"), MsgDlgType::mtError, mbOK);
        SetActiveControl(DBEdit13);
        return;
    }
    if (!itens.Editing()) itens.Edit();
    // Passed on as a decimal, so a weight such as 1234.567 is not turned into a binary fraction on
    // the way. The gross weight is recalculated after it, since it must start from the new value.
    itens.FieldByName(QStringLiteral("QUANTIDADE_PESO")).SetAsDecimal(q.Fields(0).AsDecimal());
    Itens->CalculaPesoBrutoItem();
}

void TF_Faturamento_Detalhe_Romaneio::ImportaPesosPedido(double romaneio) {
    // The load number is held as a double in this form and bound as an integer, so the statement
    // compares whole numbers.
    Sql(S(Q_ImportaItensPedido_SQL)).Bind("SEQUENCIAL_ROMANEIO", qint64(romaneio)).Exec();
}

void TF_Faturamento_Detalhe_Romaneio::DBEdit15Exit(QObject*) {
    // Outside edit the row must not be written, so leaving the field does nothing then.
    if (!rom().Editing()) return;
    const auto& a = lkSetorEntrega->Answer();
    // A blank or unknown sector code stores a null identifier, so the one from the previous sector
    // does not stay behind. The freight values are refreshed afterwards, already with the new
    // sector.
    campo("ID_SETOR_ENTREGA").SetValue(vazio(campo("CODIGO_SETOR_ENTREGA")) || !a.found
                                           ? QVariant()
                                           : a.columns.value(QStringLiteral("ID_SETOR_ENTREGA")));
    Frete->AtualizaValoresTela();
}

void TF_Faturamento_Detalhe_Romaneio::VerificaMonitoramentoViagem() {
    // Applies only to layout "T" with a route stored on the load; both are needed. Carrier and
    // driver are then required, and the abort stops the save that called this.
    if (parametroTexto("LAYOUT_INTEGRACAO") != QLatin1String("T") || vazio(campo("POLYLINE_ROTEIRIZADOR"))) return;
    if (DBEdit2->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens Trafegus!"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
    if (DBEdit8->Text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!"),
                   MsgDlgType::mtWarning, mbOK);
        rtl::Abort();
    }
}

// ---- save, close, keys -------------------------------------------------------------------

void TF_Faturamento_Detalhe_Romaneio::B_GravaClick(QObject* sender) {
    // A weighing typed since the load was read is checked again: one the check refuses is never saved.
    if (pesagemRecusada_ || (!vazio(campo("ID_PESAGEM")) && campo("ID_PESAGEM").AsString() != campo("ID_PESAGEM").OldAsString()))
        DBEdit13Exit(DBEdit13);
    // The checks stand before the save flag and the AntesDeGravar calls, so a refusal here ends
    // the save before either takes effect.
    VerificaMonitoramentoViagem();
    // Modalities 0 and 3 make driver, vehicle and carrier required when the company asks for it.
    // vazioOuZero is used because a code of 0 is as missing as a blank one: the first such field
    // stops the save with one message for the three.
    if (parametro("VALIDAR_TIPO_FRETE_ROMANEIO") == 1 && (vCodigoModalidadeFrete == 0 || vCodigoModalidadeFrete == 3)) {
        const QString texto = QStringLiteral("Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\r"
                                             "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!");
        for (const char* c : {"CODIGO_MOTORISTA", "CODIGO_VEICULO", "SEQUENCIAL_TRANSPORTADORA"})
            if (vazioOuZero(campo(c))) {
                MessageBox(texto, QStringLiteral("Atenção"), MB_ICONWARNING | MB_OK);
                rtl::Abort();
            }
    }
    // The flag and both helpers' preparations come before the inherited save, which is the step
    // that writes; anything prepared after it would miss that save.
    fat().grava_romaneio = true;
    Remessas->AntesDeGravar();
    Itens->AntesDeGravar();
    TF_DetailGrid2::B_GravaClick(sender);
}

void TF_Faturamento_Detalhe_Romaneio::FormClose(QObject* sender, CloseAction& action) {
    TF_DetailGrid2::FormClose(sender, action);
    // An item or freight row still being edited is posted, so the last cell typed is not dropped
    // with the window. Rows not in edit are left alone, as Post needs an edit in progress.
    if (Itens->Q_Item_Pedido->Editing()) Itens->Q_Item_Pedido->Post();
    if (Frete->Q_PedidoFrete->Editing()) Frete->Q_PedidoFrete->Post();
    PLACA_VEICULO->SetEditMask(QString());
}

void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(QObject*) {
    // Only entering the visible freight page does work; moving back to the general page returns
    // here.
    if (pgc_dados_gerais->ActivePage() != TBS_frete || !TBS_frete->TabVisible()) return;
    DataSet& r = rom();
    if (r.Editing()) {
        // Written as the save writes it: all of it or nothing.
        platform::db::Database* conexao = fat().Q_Romaneio->database();
        auto& banco = conexao ? *conexao : platform::db::Database::byName(QStringLiteral("Data_Base"));
        // A transaction is started only if none is open, and only that one is committed or rolled
        // back here. Inside an outer transaction the error is passed up and its owner decides.
        const bool propria = !banco.inTransaction();
        if (propria) banco.startTransaction();
        try {
            r.Post();
            r.ApplyUpdates();
            if (propria) banco.commit();
        } catch (...) {
            if (propria) banco.rollback();
            // After a failure the row goes back to edit with its values, so the user can correct
            // them, and the error continues to the caller.
            r.Edit();
            throw;
        }
        // The pending changes are marked as applied only after the commit. Done earlier, a failed
        // commit would leave the dataset believing that its changes were stored. The row then
        // returns to edit, because the screen goes on editing it.
        r.CommitUpdates();
        r.Edit();
    }
    // Reopened after the write so the gross weights include what was just stored; the parameter
    // keeps the load number given in FormShow.
    Q_PesoBruto->Close();
    Q_PesoBruto->Open();
    Frete->AoMudarPagina();
}

void TF_Faturamento_Detalhe_Romaneio::PageControl1Change(QObject*) {
    // Entering transport starts on its first page and reads the cargo types again, so additions
    // made meanwhile appear in the combo.
    if (PageControl1->ActivePage() == tbsTransporte) {
        pgcTransporte->SetActivePage(tbsProdutoPredominante);
        Q_TipoCarga->Close();
        Q_TipoCarga->Open();
    }
    // The remittance on account and order is handled when its tab is entered, not when the form is
    // shown.
    if (PageControl1->ActivePage() == tabRemessaContaOrdem) Remessas->AoEntrarRemessaContaOrdem();
}

// ---- registration ------------------------------------------------------------------------

void RegistraDetalheRomaneio() {
    // Ties the screen name to a factory and opens it as modal. Takes links the AlteraRegistro
    // request to EditaRegistro, so the caller needs only the name and the request, not this class.
    ScreenDef def{velmo::telas::kDetalheRomaneio,
                  [](Form* dono) { return Form::Create<TF_Faturamento_Detalhe_Romaneio>(dono); }, ModalRule::Modal, {}};
    def.Takes<velmo::telas::AlteraRegistro, TF_Faturamento_Detalhe_Romaneio>(&TF_Faturamento_Detalhe_Romaneio::EditaRegistro);
    // def is moved into the registry, so Takes has to come before this line. The two calls after
    // it register the related dialogs, which makes this function enough for the whole group.
    ScreenRegistry::Register(std::move(def));
    RegistraDialogosDetalheRomaneio();
    RegistraRemessaFormacaoLote();
}

}  // namespace loads
