// The order header's typed fields on the order detail: the customer and the representative, the
// commercial terms they propose (category, price table, payment condition and species), the
// discounts they allow, and the delivery, section, team, freight, export, remittance and return
// note fields. Each field is checked when it is left and fills what depends on it.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "frame/U_VELMO_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheBoletim.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Cabecalho_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {

QString sqlCabecalho(const char* s) { return QString::fromUtf8(s); }

using Vinculos = std::initializer_list<std::pair<const char*, QVariant>>;

// The search dialog over a text whose parameters are bound here; the chosen row's result column,
// null when cancelled.
QVariant pesquisaCabecalho(const char* sql, Vinculos vinculos, int resultado, int padrao, int operador) {
    // A missing search dialog gives an invalid QVariant, which the callers treat like a cancelled
    // search: they test both isNull and isValid before touching the order.
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return {};
    const QString texto = sqlCabecalho(sql);
    p->Query->Close();
    // The text is set before the binding loop because the parameters come from it. Every name in
    // vinculos is looked up by ParamByName, so a caller passes names that its text declares;
    // B_TabelaPrecoClick, whose text varies, binds by itself with a lookup that tolerates absent
    // names.
    p->Query->SetSql(texto);
    for (auto& [nome, valor] : vinculos) p->Query->ParamByName(QString::fromLatin1(nome)).setValue(valor);
    return p->Open(texto, resultado, padrao, operador, velmo::pgWordSearch);
}

// Null for an empty or zero code, the number otherwise.
QVariant codigo(const QString& texto) {
    // "12" gives 12, while "", "0" and "abc" give null. The conversion uses the C locale, so "1,5"
    // is also null. Binding null instead of 0 lets the queries tell a code that was not given from
    // a real one.
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    return ok && v != 0 ? QVariant(v) : QVariant();
}

// Gives the text for DESCR_VALOR_MIN_PARCELA. Unless the species' flag is exactly "1" the answer
// is the fixed phrase, whatever amount is registered; with the flag, 1500.5 becomes "1.500,50".
// The row must carry both columns and be positioned on a record.
QString minimoParcela(DataSet& especie) {
    if (especie.FieldByName(QStringLiteral("VALIDA_MINIMO_PARCELAS")).AsString() != QLatin1String("1")) return QStringLiteral("Não há");
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(especie.FieldByName(QStringLiteral("VALOR_MINIMO_PARCELA")).AsFloat(), 'f', 2);
}

// The company chosen on the order browser, else the order's.
double empresaDoNavegador(DataSet& pedido) {
    // The browser's company counts when its query is open and has a row. The price table search
    // and the table's description go by this company, while the check that the table is permitted
    // goes by the company stored in the order.
    if (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->Q_Empresa->Active() && !F_DigitacaoPedido->Q_Empresa->IsEmpty())
        return F_DigitacaoPedido->Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    return pedido.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

// Shows the text and returns. A caller that must stop the action calls rtl::Abort itself
// afterwards, often after moving the focus or clearing a field.
void mensagem(const QString& texto, MsgDlgType tipo = MsgDlgType::mtWarning) { MessageDlg(texto, tipo, mbOK); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Components

void TF_DigitacaoPedidoDetalhe::CriaCamposCabecalho() {
    // Builds the header controls that sit on already created panels and pages, creates the queries
    // behind them, and connects the events last, when every control they touch exists.
    // Panel_Abaixo_DbEdits and Tab_LocalEntrega must already have a QGridLayout and
    // tabRemessaContaOrdem a QVBoxLayout, as the casts rely on those types.
    DataSource* fonte = ds();
    auto* grade = static_cast<QGridLayout*>(Panel_Abaixo_DbEdits->layout());
    grade->setVerticalSpacing(2);
    grade->setContentsMargins(4, 2, 4, 2);
    // Read before anything is added, so the return note and the section land on two new rows, fim
    // and fim + 1, below what the grid already holds.
    const int fim = grade->rowCount();
    Label20 = new Label(Panel_Abaixo_DbEdits, QStringLiteral("Label20"), QStringLiteral("Limite p/ Pedido"));
    // Stays out of the layout and hidden here; DBEdit4Exit changes its text to the day or order
    // wording from the customer's TIPO_LIMITE_PEDIDO.
    Label20->setVisible(false);
    // DBEdit3Exit shows this panel when the category has FATURAMENTO_PRODUTO_FALTA set, and then
    // the order needs an accepted return note.
    pnlNotaDevolucao->setVisible(false);
    auto* nota = new QHBoxLayout(pnlNotaDevolucao);
    nota->setContentsMargins(0, 0, 0, 0);
    nota->addWidget(new Label(pnlNotaDevolucao, QStringLiteral("lblNotaDevolucao"), QStringLiteral("Chave Nota Devolução")));
    nota->addWidget(DBNotaDevolucao = new DBEdit(pnlNotaDevolucao, QStringLiteral("DBNotaDevolucao"), fonte, QStringLiteral("NOTA_DEVOLUCAO")));
    nota->addWidget(b_nota_dev = new SpeedButton(pnlNotaDevolucao, QStringLiteral("b_nota_dev"), QStringLiteral("...")));
    nota->addWidget(DBtDev = new DBEdit(pnlNotaDevolucao, QStringLiteral("DBtDev"), fonte, QStringLiteral("DESC_ENTRADA_DEV")), 1);
    DBtDev->setReadOnly(true);
    grade->addWidget(pnlNotaDevolucao, fim, 0, 1, 6);
    auto* secao = new QHBoxLayout(Panel_Secao);
    secao->setContentsMargins(0, 0, 0, 0);
    DBText30 = new DBEdit(Panel_Secao, QStringLiteral("DBText30"), fonte, QStringLiteral("DESCRICAO_SECAO_COMERCIAL"));
    DBText30->setReadOnly(true);
    secao->addWidget(DBText30);
    grade->addWidget(Panel_Secao, fim + 1, 0, 1, 6);

    // Discounts.
    auto* descontos = new QGridLayout(TabSheet1);
    // Each row names a label, an edit and a unit, and holds the addresses of the members that
    // receive them. The loop fills those members, which Visualiza_Descontos later shows, hides and
    // locks in groups of three. An added discount needs its three members here and its own branch
    // there.
    const struct {
        const char *rotulo, *texto, *edit, *campo, *unidade;
        Label** rotuloOut;
        DBEdit** editOut;
        Label** unidadeOut;
    } linhas[] = {
        {"Label14", "Desconto Promocional", "DBEdit2", "DESCONTO_PROMOCIONAL", "Label19", &Label14, &DBEdit2, &Label19},
        {"Label15", "Desconto Especial", "DBEdit7", "DESCONTO_ESPECIAL", "Label21", &Label15, &DBEdit7, &Label21},
        {"Label16", "Desconto Financeiro", "DBEdit8", "DESCONTO_DUPLICATA", "Label22", &Label16, &DBEdit8, &Label22},
    };
    // After the loop l is 3, so the Suframa note takes row 3 and the stretch goes to the empty row
    // 4, which keeps the discounts at the top.
    int l = 0;
    for (const auto& d : linhas) {
        descontos->addWidget(*d.rotuloOut = new Label(TabSheet1, QString::fromLatin1(d.rotulo), QString::fromUtf8(d.texto)), l, 0);
        descontos->addWidget(*d.editOut = new DBEdit(TabSheet1, QString::fromLatin1(d.edit), fonte, QString::fromLatin1(d.campo)), l, 1);
        descontos->addWidget(*d.unidadeOut = new Label(TabSheet1, QString::fromLatin1(d.unidade), QStringLiteral("%")), l, 2);
        ++l;
    }
    // Visualiza_Descontos shows this note while the customer's Suframa registration is valid for
    // the order's issue date.
    Label34 = new Label(TabSheet1, QStringLiteral("Label34"), QStringLiteral("* Desconto referênte ao Suframa"));
    Label34->setVisible(false);
    descontos->addWidget(Label34, l, 0, 1, 3);
    descontos->setRowStretch(l + 1, 1);
    descontos->setColumnStretch(3, 1);

    // Delivery: reserved number and place.
    auto* reservado = new QHBoxLayout(pnlNumeroReservado);
    reservado->addWidget(new Label(pnlNumeroReservado, QStringLiteral("lblNumeroReservado"), QStringLiteral("Número Nota  Fiscal")));
    reservado->addWidget(dbtnumres = new DBEdit(pnlNumeroReservado, QStringLiteral("dbtnumres"), fonte, QStringLiteral("NUMERO_RESERVADO_NOTA")));
    reservado->addWidget(new Label(pnlNumeroReservado, QStringLiteral("lblSerieReservado"), QStringLiteral("Série")));
    reservado->addWidget(dbEdtSerieRes = new DBEdit(pnlNumeroReservado, QStringLiteral("dbEdtSerieRes"), fonte, QStringLiteral("SERIE_RESERVADO_NOTA")));
    auto* entrega = static_cast<QGridLayout*>(Tab_LocalEntrega->layout());
    entrega->addWidget(pnlNumeroReservado, 3, 0, 1, 2);
    entrega->addWidget(new Label(Tab_LocalEntrega, QStringLiteral("lblFilialCliente"), QStringLiteral("Filial Cliente")), 1, 2);
    entrega->addWidget(DBEdit16 = new DBEdit(Tab_LocalEntrega, QStringLiteral("DBEdit16"), fonte, QStringLiteral("OBS_CONT")), 1, 3);
    // The redelivery history of the order.
    Q_HistoricoReentrega = new Query(this);
    // The order key is bound in BeforeOpen, at each opening, so AbreHistoricoReentrega needs just
    // to close and open the query to follow the current order. Without a main table the key is
    // bound as null.
    Q_HistoricoReentrega->setObjectName(QStringLiteral("Q_HistoricoReentrega"));
    Q_HistoricoReentrega->SetSql(sqlCabecalho(Q_HistoricoReentrega_SQL));
    Q_HistoricoReentrega->BeforeOpen = [this](DataSet& q) {
        static_cast<Query&>(q).ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
            .setValue(MainTable ? MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value() : QVariant());
    };
    DS_HistoricoReentrega = new DataSource(this, QStringLiteral("DS_HistoricoReentrega"), Q_HistoricoReentrega);
    auto* historico = new QVBoxLayout(TbS_HistoricoReentrega);
    cxGridHistoricoReentrega = new Grid(TbS_HistoricoReentrega, QStringLiteral("cxGridHistoricoReentrega"), DS_HistoricoReentrega);
    cxGridHistoricoReentrega->ReadOnly = true;
    AddColumns(cxGridHistoricoReentrega, {
        {.Caption = QStringLiteral("Romaneio"), .FieldName = QStringLiteral("SEQUENCIAL_ROMANEIO_REENTREGA"), .Width = 70},
        {.Caption = QStringLiteral("Boletim Ocorrência"), .FieldName = QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), .Width = 90},
        {.Caption = QStringLiteral("Motivo"), .FieldName = QStringLiteral("MOTIVO_OCORRENCIA"), .Width = 200},
        {.Caption = QStringLiteral("Observação"), .FieldName = QStringLiteral("OBSERVACAO"), .Width = 200},
        {.Caption = QStringLiteral("Usuário"), .FieldName = QStringLiteral("USUARIO"), .Width = 90},
        {.Caption = QStringLiteral("Data"), .FieldName = QStringLiteral("DATA"), .Width = 110},
    });
    // Stays disabled until AbreHistoricoReentrega finds history rows for the order.
    cxGridHistoricoReentrega->setEnabled(false);
    historico->addWidget(cxGridHistoricoReentrega);
    // Has no BeforeOpen handler: abreLocalEntrega binds its three parameters at each opening, so
    // the query should be opened through that method.
    Q_LocalEntrega = new Query(this);
    Q_LocalEntrega->setObjectName(QStringLiteral("Q_LocalEntrega"));
    Q_LocalEntrega->SetSql(sqlCabecalho(Q_LocalEntrega_SQL));
    DS_LocalEntrega = new DataSource(this, QStringLiteral("DS_LocalEntrega"), Q_LocalEntrega);
    // The customer's address on the left, the other delivery place on the right.
    auto* lugar = new QGridLayout(TbS_Local);
    lugar->setContentsMargins(4, 2, 4, 2);
    lugar->setVerticalSpacing(2);
    lugar->addWidget(lb_endereco_cliente = new Label(TbS_Local, QStringLiteral("lb_endereco_cliente")), 0, 0);
    lugar->addWidget(check_enderecoprincipal = new CheckBox(TbS_Local, QStringLiteral("check_enderecoprincipal"), QStringLiteral("Endereço Principal")), 0, 1);
    lugar->addWidget(check_outro = new CheckBox(TbS_Local, QStringLiteral("check_outro"), QStringLiteral("Outro")), 0, 2);
    // The combo stores the place's key in the order and displays its address from Q_LocalEntrega.
    // A null key means that delivery goes to the customer's main address.
    DBLookupComboBox2 = new DBLookupComboBox(TbS_Local, QStringLiteral("DBLookupComboBox2"), fonte, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBLookupComboBox2->ListSource = DS_LocalEntrega;
    DBLookupComboBox2->KeyField = QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA");
    DBLookupComboBox2->ListField = QStringLiteral("ENDERECO_LOCAL_ENTREGA");
    lugar->addWidget(DBLookupComboBox2, 1, 1, 1, 2);
    lugar->addWidget(B_Local_Entrega = new SpeedButton(TbS_Local, QStringLiteral("B_Local_Entrega"), QStringLiteral("...")), 1, 3);
    lugar->addWidget(lb_bairro_local_entrega = new Label(TbS_Local, QStringLiteral("lb_bairro_local_entrega")), 2, 1);
    lugar->addWidget(lb_cidade_local_entrega = new Label(TbS_Local, QStringLiteral("lb_cidade_local_entrega")), 2, 2);
    lugar->addWidget(lb_cep_local_entrega = new Label(TbS_Local, QStringLiteral("lb_cep_local_entrega")), 3, 1);
    lugar->addWidget(lb_uf_local_entrega = new Label(TbS_Local, QStringLiteral("lb_uf_local_entrega")), 3, 2);
    lugar->setRowStretch(4, 1);
    lugar->setColumnStretch(0, 1);
    lugar->setColumnStretch(1, 1);

    // Freight.
    Q_ModalidadePadrao = new Query(this);
    Q_ModalidadePadrao->setObjectName(QStringLiteral("Q_ModalidadePadrao"));
    Q_ModalidadePadrao->SetSql(sqlCabecalho(Q_ModalidadePadrao_SQL));
    DS_ModalidadePadrao = new DataSource(this, QStringLiteral("DS_ModalidadePadrao"), Q_ModalidadePadrao);
    auto* frete = new QGridLayout(TabFretes);
    frete->addWidget(lblValorFrete = new Label(TabFretes, QStringLiteral("lblValorFrete"), QStringLiteral("Valor do Frete ")), 0, 0);
    frete->addWidget(edtValorFrete = new DBEdit(TabFretes, QStringLiteral("edtValorFrete"), fonte, QStringLiteral("VALOR_FRETE")), 0, 1);
    frete->addWidget(new Label(TabFretes, QStringLiteral("lblModalidadeFrete"), QStringLiteral("Modalidade Frete")), 1, 0);
    dblkModalidadeFrete = new DBLookupComboBox(TabFretes, QStringLiteral("dblkModalidadeFrete"), fonte, QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    dblkModalidadeFrete->ListSource = DS_ModalidadePadrao;
    dblkModalidadeFrete->KeyField = QStringLiteral("CODIGO_MODALIDADE_FRETE");
    dblkModalidadeFrete->ListField = QStringLiteral("DESC_MODALIDADE");
    frete->addWidget(dblkModalidadeFrete, 1, 1);
    chkCobrarFrete = new CxDBCheckBox(TabFretes, QStringLiteral("chkCobrarFrete"), QStringLiteral("Cobrar Frete do Cliente"), fonte,
                                      QStringLiteral("COBRAR_FRETE_VENDA"));
    frete->addWidget(chkCobrarFrete, 2, 1);
    frete->setRowStretch(3, 1);
    frete->setColumnStretch(2, 1);

    // Export and remittance.
    auto* exportacao = new QGridLayout(Tab_Exp);
    exportacao->addWidget(new Label(Tab_Exp, QStringLiteral("lblPorto"), QStringLiteral("Porto Origem")), 0, 0);
    exportacao->addWidget(DBEdit14 = new DBEdit(Tab_Exp, QStringLiteral("DBEdit14"), fonte, QStringLiteral("SEQUENCIAL_PORTO")), 0, 1);
    exportacao->addWidget(b_porto = new SpeedButton(Tab_Exp, QStringLiteral("b_porto"), QStringLiteral("...")), 0, 2);
    exportacao->addWidget(DBText7 = new DBEdit(Tab_Exp, QStringLiteral("DBText7"), fonte, QStringLiteral("DESCRICAO_PORTO")), 0, 3);
    DBText7->setReadOnly(true);
    exportacao->setRowStretch(1, 1);
    auto* remessa = static_cast<QVBoxLayout*>(tabRemessaContaOrdem->layout());
    auto* cliente = new QHBoxLayout;
    cliente->addWidget(new Label(tabRemessaContaOrdem, QStringLiteral("lblClienteRemessa"), QStringLiteral("Cliente Nota Remessa")));
    cliente->addWidget(DBEdit15 = new DBEdit(tabRemessaContaOrdem, QStringLiteral("DBEdit15"), fonte, QStringLiteral("CODIGO_CLIENTE_REMESSA")));
    cliente->addWidget(SpeedButton4 = new SpeedButton(tabRemessaContaOrdem, QStringLiteral("SpeedButton4"), QStringLiteral("...")));
    cliente->addWidget(DBText8 = new DBEdit(tabRemessaContaOrdem, QStringLiteral("DBText8"), fonte, QStringLiteral("RAZAO_CLIENTE_REMESSA")), 1);
    DBText8->setReadOnly(true);
    // Inserting the customer row at index 0 moves the page's existing items down by one. The later
    // indexes 2 and 3 count on this and place the remittance note below the item that used to come
    // first, so the three insertions have to keep this order.
    remessa->insertLayout(0, cliente);
    // The remittance note belongs to the order browser's observations, not to the order's main
    // table, so the memo has no data source when the browser is not open.
    DataSource* observacoes = F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->DS_Observacoes : nullptr;
    DBMemo6 = new DBMemo(tabRemessaContaOrdem, QStringLiteral("DBMemo6"), observacoes, QStringLiteral("OBSERVACAO_NOTA_REMESSA"));
    remessa->insertWidget(2, new Label(tabRemessaContaOrdem, QStringLiteral("lblObservacaoRemessa"), QStringLiteral("Observação Dados Adic. Nota Remessa")));
    DBMemo6->setMaximumHeight(60);
    remessa->insertWidget(3, DBMemo6);
    auto* sefaz = new QHBoxLayout(tabRemessaContaOrdemPanelSituacaoSEFAZ);
    sefaz->addWidget(new Label(tabRemessaContaOrdemPanelSituacaoSEFAZ, QStringLiteral("lblSituacaoSefazRemessa"),
                               QStringLiteral("Situação SEFAZ: NEGATIVADO - INATIVO NA SEFAZ")));

    auto* pagamento = new QHBoxLayout(pnlSituacaoPagamento);
    pagamento->addWidget(lbSituacaoPagamento = new Label(pnlSituacaoPagamento, QStringLiteral("lbSituacaoPagamento")));
    // Hidden until the species type is "CT"; DBEdit4Exit and DBEdit11Exit decide its visibility.
    pnlSituacaoPagamento->setVisible(false);

    // Q_Cliente and Q_Categoria are members rather than local queries because their rows are read
    // after the lookup: the customer's sections and active flag in DBEdit4Exit, the category's
    // description in DBEdit3Exit.
    Q_Cliente = new Query(this);
    Q_Cliente->setObjectName(QStringLiteral("Q_Cliente"));
    Q_Cliente->SetSql(sqlCabecalho(Q_Cliente_SQL));
    Q_Categoria = new Query(this);
    Q_Categoria->setObjectName(QStringLiteral("Q_Categoria"));
    Q_Categoria->SetSql(sqlCabecalho(Q_Categoria_SQL));

    // Descriptions are read, not typed: the tab order goes from code to code.
    for (DBEdit* e : {edtDescricaoEquipe, edtNomeRepresentante, edtNomeCliente, edtCategoria, edtTabela, edtCondicao, edtEspecie, DBtDev,
                      DBText30, DBText7, DBText8})
        e->setFocusPolicy(Qt::NoFocus);

    // F3 in a code edit presses its search button.
    auto f3 = [](DBEdit* e, SpeedButton* b) {
        // The button is captured by value, as the lambda outlives this call. A disabled button
        // ignores F3, so a field locked by travaCampo cannot be changed through the shortcut
        // either.
        e->OnKeyDown = [b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && b->isEnabled()) b->Click();
        };
    };
    // Each code edit with its search button. The clicks write the chosen code and then call the
    // edit's exit handler themselves, so a searched code passes the same checks as a typed one.
    const std::pair<DBEdit*, SpeedButton*> pares[] = {{DBEdit1, b_representante}, {DBEdit4, B_Cliente}, {DBEdit3, B_Categoria},
                                                      {DBEdit5, B_TabelaPreco}, {DBEdit6, B_CondicaoPagamento}, {DBEdit11, B_EspeciePagamento},
                                                      {DBEdit9, b_secao}, {dbEquipeVenda, b_EquipeVenda}, {DBEdit14, b_porto},
                                                      {DBEdit15, SpeedButton4}, {DBNotaDevolucao, b_nota_dev}};
    for (auto [e, b] : pares) f3(e, b);
    // Enter stores the customer's code before the user types, and Exit compares it with the new
    // one. The pair decides whether region, freight and credit data belong to another customer and
    // must be loaded again.
    DBEdit4->OnEnter = [this](QObject* s) { DBEdit4Enter(s); };
    DBEdit4->OnExit = [this](QObject* s) { DBEdit4Exit(s); };
    B_Cliente->OnClick = [this](QObject* s) { B_ClienteClick(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    b_representante->OnClick = [this](QObject* s) { b_representanteClick(s); };
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    B_Categoria->OnClick = [this](QObject* s) { B_CategoriaClick(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    B_TabelaPreco->OnClick = [this](QObject* s) { B_TabelaPrecoClick(s); };
    DBEdit6->OnExit = [this](QObject* s) { DBEdit6Exit(s); };
    B_CondicaoPagamento->OnClick = [this](QObject* s) { B_CondicaoPagamentoClick(s); };
    DBEdit11->OnExit = [this](QObject* s) { DBEdit11Exit(s); };
    B_EspeciePagamento->OnClick = [this](QObject* s) { B_EspeciePagamentoClick(s); };
    AdrockDBDateTimeEdit1->OnEnter = [this](QObject* s) { AdrockDBDateTimeEdit1Enter(s); };
    AdrockDBDateTimeEdit1->OnExit = [this](QObject* s) { AdrockDBDateTimeEdit1Exit(s); };
    check_enderecoprincipal->OnClick = [this](QObject* s) { check_enderecoprincipalClick(s); };
    check_outro->OnClick = [this](QObject* s) { check_outroClick(s); };
    DBLookupComboBox2->OnExit = [this](QObject* s) { DBLookupComboBox2Exit(s); };
    // Choosing another place refreshes the district, city, postcode and state labels at once,
    // without waiting for the focus to leave the combo.
    DBLookupComboBox2->OnChange = [this](QObject* s) { DBLookupComboBox2Exit(s); };
    B_Local_Entrega->OnClick = [this](QObject* s) { B_Local_EntregaClick(s); };
    b_secao->OnClick = [this](QObject* s) { b_secaoClick(s); };
    DBEdit9->OnExit = [this](QObject* s) { DBEdit9Exit(s); };
    b_EquipeVenda->OnClick = [this](QObject* s) { b_EquipeVendaClick(s); };
    dbEquipeVenda->OnExit = [this](QObject* s) { dbEquipeVendaExit(s); };
    b_porto->OnClick = [this](QObject* s) { b_portoClick(s); };
    DBEdit14->OnExit = [this](QObject* s) { DBEdit14Exit(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    DBEdit15->OnExit = [this](QObject* s) { DBEdit15Exit(s); };
    b_nota_dev->OnClick = [this](QObject* s) { b_nota_devClick(s); };
    DBNotaDevolucao->OnExit = [this](QObject* s) { DBNotaDevolucaoExit(s); };
    // Changing the modality may switch the freight charge off, which in turn zeroes the freight
    // value: the combo leads to dblkModalidadeFreteCloseUp and that to
    // cxDBCheckBox1PropertiesChange.
    dblkModalidadeFrete->OnChange = [this](QObject* s) { dblkModalidadeFreteCloseUp(s); };
    chkCobrarFrete->OnClick = [this](QObject* s) { cxDBCheckBox1PropertiesChange(s); };
    OnCloseQuery = [this](QObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

// ---------------------------------------------------------------------------------------------
// Common rules

bool TF_DigitacaoPedidoDetalhe::cabecalhoAlterado() const { return MainTable && velmo::RegistroAlterado(MainTable); }

// Locks or frees a code edit together with its search button. Both the read-only and the enabled
// state are set, and the colour shows the result. A null botao is accepted, for an edit without a
// search.
void TF_DigitacaoPedidoDetalhe::travaCampo(DBEdit* edit, SpeedButton* botao, bool travado) {
    edit->setReadOnly(travado);
    edit->setEnabled(!travado);
    SetColor(edit, travado ? clMenu() : clWindow());
    if (botao) botao->setEnabled(!travado);
}

void TF_DigitacaoPedidoDetalhe::EntradaAutomaticaItens() {
    // Opens the item entry once the header of a new order is complete. The exit handlers raise
    // their own flag and then call this, so whichever group is accepted last triggers the click,
    // in any order of filling. An existing order returns at once, since its items are added by
    // hand.
    if (!novoPedido()) return;
    if (Agente_OK && Cliente_OK && Categoria_OK && DataEntrega_OK && TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK &&
        NotaDevolucao_Ok && QuantidadePrevista_OK)
        B_Adiciona->Click();
}

// Copies the chosen price table into the order and adapts the items grid to it. The row t must
// carry the four columns of the loop; TIPO_PRECO and DESCRICAO are optional, because the queries
// that feed this method select different columns. The order must be in edit mode.
void TF_DigitacaoPedidoDetalhe::preencheTabela(DataSet& t) {
    auto& m = *MainTable;
    const QString tipo = t.FieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).AsString();
    const int variacao = int(t.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger());
    for (const char* c : {"NUMERO_TABELA", "SEQUENCIAL_TABELA_PRECO", "TIPO_QTDE_NEGOCIADA", "VARIACAO_UNIDADE_VENDIDA"})
        m.FieldByName(QString::fromLatin1(c)).SetValue(t.FieldByName(QString::fromLatin1(c)).Value());
    // FindField returns null for a column the query does not select, whereas FieldByName is used
    // for the columns that must be there.
    if (t.FindField(QStringLiteral("TIPO_PRECO"))) m.FieldByName(QStringLiteral("TIPO_PRECO")).SetValue(t.FieldByName(QStringLiteral("TIPO_PRECO")).Value());
    if (t.FindField(QStringLiteral("DESCRICAO")))
        m.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).SetValue(t.FieldByName(QStringLiteral("DESCRICAO")).Value());
    aplicaVariacaoTabela(tipo, variacao);
}

// Both the negotiation type and a variation of exactly 1 are needed to switch a negotiation mode
// on. Type "I" with variation 1 sets the per item mode and clears the product mix mode, "P" with 1
// does the reverse, and other pairs clear both. The two grid columns depend on the variation alone
// and appear for any value above 0.
void TF_DigitacaoPedidoDetalhe::aplicaVariacaoTabela(const QString& tipoQtdeNegociada, int variacao) {
    if (F_DigitacaoPedido.Assigned()) {
        F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto = tipoQtdeNegociada == QLatin1String("P") && variacao == 1;
        F_DigitacaoPedido->vQtdeNegociadaPorItem = tipoQtdeNegociada == QLatin1String("I") && variacao == 1;
    }
    for (const char* coluna : {"cxGridItensDBTVUNIDADES_VENDIDAS", "cxGridItensDBTVPRECO_MINIMO"})
        cxGridItens->SetColumnVisible(cxGridItens->ColumnIndex(QString::fromLatin1(coluna)), variacao > 0);
}

// Finds out whether the connected user is a representative and sets the representative field
// accordingly. For such a user a new order is filled with their own data, and in team mode "E"
// they may choose another representative only as type "S" or "G". For any other user the field of
// an open order is freed.
void TF_DigitacaoPedidoDetalhe::CarregaRepresentanteConectado() {
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    Sql s(Q_RepresentanteConectado_SQL, {});
    auto& r = s.Open();
    vRepresentanteDigitando = !r.IsEmpty();
    vCodigoRepresentanteConectado = 0;
    vTipoRepresentante.clear();
    // An invoiced, cancelled or reinvoiced order counts as not open, and its representative field
    // keeps the lock state it already has.
    const bool aberto = campo("CONDICAO_PEDIDO") != QLatin1String("FATURADO") && campo("CONDICAO_PEDIDO") != QLatin1String("CANCELADO") &&
                        f("PEDIDO_REFATURADO").AsInteger() != 1;
    const bool porEquipe = vFiltro_digitacao_pedido == QLatin1String("E");
    if (vRepresentanteDigitando) {
        vCodigoRepresentanteConectado = r.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsFloat();
        vTipoRepresentante = r.FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
        // An existing order keeps the representative it was saved with; the connected user's data
        // goes into a new one only.
        if (novoPedido()) {
            f("CODIGO_ENTIDADE_REPRESENTANTE").SetValue(r.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
            f("CODIGO_REPRESENTANTE").SetValue(r.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value());
            f("NOME_FANTASIA_REPRESENTANTE").SetValue(r.FieldByName(QStringLiteral("FANTASIA")).Value());
            f("FORMA_PEDIDO").SetValue(r.FieldByName(QStringLiteral("VENDA_PADRAO")).Value());
            if (f("CODIGO_EQUIPE_VENDA").AsString().isEmpty() && porEquipe) {
                // A team is proposed when the representative has exactly one; with several, the
                // answer is empty and the field waits for the user. The exit handler is then
                // called to fill the team's description and id from the code.
                const QString equipe = RetornaEquipeVendaRepresentante(r.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat());
                if (!equipe.isEmpty()) {
                    f("CODIGO_EQUIPE_VENDA").SetAsString(equipe);
                    dbEquipeVendaExit(dbEquipeVenda);
                }
            }
        }
        if (porEquipe && aberto) {
            const bool supervisor = vTipoRepresentante == QLatin1String("S") || vTipoRepresentante == QLatin1String("G");
            DBEdit1->setReadOnly(!supervisor);
            SetColor(DBEdit1, supervisor ? clWindow() : clMenu());
            b_representante->setEnabled(supervisor);
        }
        // Leaves before the part for users who are not representatives, which would otherwise
        // clear the data just filled in.
        return;
    }
    // The user is not a representative, so a new order starts without one and the fields derived
    // from it are emptied too.
    if (novoPedido()) {
        f("CODIGO_ENTIDADE_REPRESENTANTE").Clear();
        for (const char* c : {"NOME_FANTASIA_REPRESENTANTE", "CODIGO_REPRESENTANTE", "FORMA_PEDIDO"}) f(c).Clear();
    }
    if (aberto) {
        DBEdit1->setReadOnly(false);
        SetColor(DBEdit1, clWindow());
        b_representante->setEnabled(true);
    }
}

void TF_DigitacaoPedidoDetalhe::ConfiguraCamposFrete() {
    // Two conditions must hold: the sales parameter switches freight on the order, and the query
    // grants this user the view. The query runs only when the parameter is 1.
    bool mostra = false;
    if (ParametroVenda("UTILIZA_FRETE_PEDIDO") == 1) mostra = Sql(Q_VisualizaFretePedido_SQL, {}).Value().toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{chkCobrarFrete, lblValorFrete, edtValorFrete}) w->setVisible(mostra);
}

void TF_DigitacaoPedidoDetalhe::AbreHistoricoReentrega() {
    // The place page is made active before the history tab is hidden, so the hidden tab is not
    // left as the current one. The tab comes back only for an order marked as a redelivery that
    // has at least one history row.
    PgC_LocalEntrega->SetActivePage(TbS_Local);
    TbS_HistoricoReentrega->SetTabVisible(false);
    Q_HistoricoReentrega->Close();
    if (!MainTable || MainTable->FieldByName(QStringLiteral("REENTREGA")).AsInteger() != 1) return;
    Q_HistoricoReentrega->Open();
    if (Q_HistoricoReentrega->IsEmpty()) return;
    TbS_HistoricoReentrega->SetTabVisible(true);
    cxGridHistoricoReentrega->setEnabled(true);
}

// Copies a charge species into the order. With comTipo false the type column is left as it was,
// and the row then does not need a TIPO column. The type matters later, since "CT" shows the card
// payment panel.
void TF_DigitacaoPedidoDetalhe::preencheEspecie(DataSet& e, bool comTipo) {
    auto& m = *MainTable;
    m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(e.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
    m.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).SetValue(e.FieldByName(QStringLiteral("DESCRICAO")).Value());
    if (comTipo) m.FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).SetValue(e.FieldByName(QStringLiteral("TIPO")).Value());
    m.FieldByName(QStringLiteral("DESCR_VALOR_MIN_PARCELA")).SetAsString(minimoParcela(e));
}

void TF_DigitacaoPedidoDetalhe::regioesDoRepresentante() {
    // Prepares the region list for the queries that are given REGIOES_REPRESENTANTE as 1, so it
    // must run right before them, with the order's representative already set. The clear comes
    // before the insert, which reads CODIGO_REPRESENTANTE from the order.
    velmo::LimpaClausulaIn(2);
    Sql(Ins_RegioesRepresentante_SQL, {{"REPRESENTANTE", MainTable->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()}}).Exec();
}

int TF_DigitacaoPedidoDetalhe::itensDoPedido() {
    // Counts in the database at each call rather than in the items grid, so the answer does not
    // depend on whether Q_Item_Pedido is open.
    return int(Sql(Q_ItensPedidoContagem_SQL, {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}})
                   .Value()
                   .toLongLong());
}

// ---------------------------------------------------------------------------------------------
// Customer

void TF_DigitacaoPedidoDetalhe::DBEdit4Enter(QObject*) {
    // Gives 0 for an order without a customer, so the first customer entered counts as a change.
    vcodClienteAntigo = MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsFloat() : 0;
}

// Opens the customer search with limits that depend on how orders are filtered. Outside region
// mode the representative's code is the limit. In region mode the limit is nothing without a
// representative, the representative and the order's region when both are set, or the regions of
// the representative when the order has none.
void TF_DigitacaoPedidoDetalhe::B_ClienteClick(QObject*) {
    SetActiveControl(DBEdit4);
    auto& m = *MainTable;
    const bool porRegiao = vFiltro_digitacao_pedido == QLatin1String("R");
    const QVariant representante = m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
    const QVariant regiao = codigo(m.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsString());
    const bool semAgente = m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).IsNull();
    int variante = 0;
    QVariant rep, reg;
    int regioes = 0;
    if (!porRegiao) {
        // Goes through text so that codigo can turn a missing code into null: a null value becomes
        // 0, then "0", then null, and the search is not restricted to a representative 0.
        rep = codigo(QString::number(qlonglong(representante.toDouble())));
    } else if (semAgente) {
        variante = 1;
    } else if (!regiao.isNull()) {
        variante = 2;
        rep = representante;
        reg = regiao;
    } else {
        variante = 3;
        rep = representante;
        regiao.isNull();
        regioesDoRepresentante();
        regioes = 1;
    }
    const QVariant escolhido = pesquisaCabecalho(Pesq_Cliente_SQL, {{"REPRESENTANTE", rep}, {"REGIAO", reg}, {"REGIOES_REPRESENTANTE", regioes}}, 1, 2, 3);
    if (escolhido.isNull() || !escolhido.isValid()) return;
    if (!m.Editing()) m.Edit();
    // The search yields the customer's entity code. The customer's own code, name and state follow
    // later from Q_Cliente.
    m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).SetValue(escolhido);
    // For variants 0 and 1 the region and representative still have to be found from the customer,
    // which CarregaClienteAgente does before running the full exit check. Variants 2 and 3 already
    // have a representative and go straight to that check.
    if (variante < 2)
        CarregaClienteAgente();
    else
        DBEdit4Exit(B_Cliente);
}

void TF_DigitacaoPedidoDetalhe::Q_ClienteAfterOpen() {
    // Called by hand after each opening of Q_Cliente. For a customer with commercial sections the
    // section panel appears and, on a new order, the price table is locked, because DBEdit9Exit
    // takes the table from the section. Nothing on screen changes while the order is not being
    // edited.
    if (MainTable->Editing()) {
        const bool secoes = !Q_Cliente->IsEmpty() && Q_Cliente->FieldByName(QStringLiteral("TEM_SECAO")).AsInteger() > 0;
        Panel_Secao->setVisible(secoes);
        if (novoPedido()) travaCampo(DBEdit5, B_TabelaPreco, secoes);
    }
    // Set even when the order is only displayed, as ValidaPedidoClienteObrigatorio reads it when
    // the order is saved or closed. An unknown customer requires nothing.
    vExigeInfPedidoCompraXML = Q_Cliente->IsEmpty() ? 0 : int(Q_Cliente->FieldByName(QStringLiteral("EXIGE_INF_PEDIDO_COMPRA_XML")).AsInteger());
}

// Completes the order from its customer when the representative is not yet settled: customer data
// first, then the sales region, then the representatives who serve that customer in that region.
// Each step reads what the one before wrote into the order.
void TF_DigitacaoPedidoDetalhe::CarregaClienteAgente() {
    auto& m = *MainTable;
    const QString typed = DBEdit4->text().trimmed();
    // Skipped for an empty code, an untouched order or a form being closed; the region lookup
    // below then works with the customer code the order already has.
    if (!typed.isEmpty() && cabecalhoAlterado() && !sair) {
        Q_Cliente->Close();
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(typed.toDouble());
        Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        Q_Cliente->Open();
        Q_ClienteAfterOpen();
        m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        m.FieldByName(QStringLiteral("NOME_CLIENTE")).SetValue(Q_Cliente->FieldByName(QStringLiteral("NOME")).Value());
        v_UF_Cliente = Q_Cliente->FieldByName(QStringLiteral("UF")).AsString();
    }
    Sql regiao(Q_RegiaoVenda_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
    auto& r = regiao.Open();
    if (r.IsEmpty() || r.Fields(0).IsNull()) {
        Recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos."), MsgDlgType::mtInformation);
    }
    m.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).SetValue(r.Fields(0).Value());
    m.FieldByName(QStringLiteral("REGIAO_VENDA")).SetValue(r.Fields(1).Value());
    // Searches by the region just found, not by the one the order had before.
    Sql agentes(Q_AgentesCliente_SQL, {{"CLIENTE", m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value()},
                                                 {"REGIAO", r.Fields(0).Value()}});
    auto& a = agentes.Open();
    if (a.IsEmpty()) {
        mensagem(QStringLiteral("Não existe Representante relacionado com este cliente!"));
        // SetActiveControl answers false when the edit cannot take the focus, and the panel around
        // it is used instead. The abort then stops the handler that led here.
        if (!SetActiveControl(DBEdit4)) SetActiveControl(Panel_AgenteCliente);
        rtl::Abort();
    }
    // A single representative for the customer replaces the one in the order, provided the
    // representative edit is not empty. The order of calls matters: DBEdit1Exit fills
    // CODIGO_REPRESENTANTE, which DBEdit4Exit uses to check the link. With the representative set,
    // DBEdit4Exit does not come back into this method.
    if (!DBEdit1->text().trimmed().isEmpty() && a.FieldByName(QStringLiteral("QTDE_AGENTE")).AsInteger() == 1) {
        m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).SetValue(a.FieldByName(QStringLiteral("ENTIDADE_REPRESENTANTE")).Value());
        DBEdit1Exit(DBEdit4);
        DBEdit4Exit(DBEdit4);
    }
}

// Checks the customer against the representative and then proposes everything that depends on
// both. The sequence is fixed: customer data, delivery place, region, category, price table,
// payment condition, species. Later steps read earlier results, such as the condition by price
// table and the species by condition.
void TF_DigitacaoPedidoDetalhe::DBEdit4Exit(QObject*) {
    if (!MainTable) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    // Without a customer code the derived customer fields are emptied and no proposal is made.
    if (DBEdit4->text().trimmed().isEmpty()) {
        if (m.Editing()) {
            f("CODIGO_CLIENTE").Clear();
            f("NOME_CLIENTE").Clear();
            f("ID_ENTIDADE_CLIENTE").SetValue(0);
            v_UF_Cliente.clear();
        }
        return;
    }
    if (f("CODIGO_ENTIDADE_REPRESENTANTE").IsNull() && cabecalhoAlterado()) CarregaClienteAgente();
    // Read after CarregaClienteAgente, which may have changed the order, and compared below with
    // the code stored when the field was entered.
    vcodClienteNovo = f("CODIGO_ENTIDADE_CLIENTE").AsFloat();
    // An order that was just looked at, with no changes, skips the whole block, so passing through
    // the field does not replace saved terms with today's defaults.
    if (!f("CODIGO_ENTIDADE_REPRESENTANTE").IsNull() && cabecalhoAlterado()) {
        const bool porRegiao = vFiltro_digitacao_pedido == QLatin1String("R");
        const QVariant regiao = codigo(f("SEQUENCIAL_REGIAO_VENDA").AsString());
        QVariant reg;
        int regioes = 0;
        if (porRegiao) {
            // The order's region is a valid limit only while the customer is the same. For another
            // customer the region on the order still belongs to the previous one, so the link is
            // checked against the representative's regions instead.
            if (!regiao.isNull() && vcodClienteAntigo == vcodClienteNovo) {
                reg = regiao;
            } else {
                regioesDoRepresentante();
                regioes = 1;
            }
        }
        Sql link(Q_ClienteRepresentante_SQL, {{"REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                        {"CLIENTE", DBEdit4->text().trimmed().toDouble()},
                                                        {"REGIAO", reg}, {"REGIOES_REPRESENTANTE", regioes}});
        if (link.Open().IsEmpty()) {
            // In region mode the refused customer is also cleared from the order; in the other
            // modes the code stays in the field. Both cases abort, so none of the proposals below
            // run.
            if (!porRegiao) {
                mensagem(QStringLiteral("Este Cliente não é deste Representante!"));
                SetActiveControl(DBEdit4);
            } else {
                mensagem(QStringLiteral("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!"));
                f("CODIGO_ENTIDADE_CLIENTE").Clear();
                SetActiveControl(DBEdit4);
            }
            rtl::Abort();
        }
        // While the form is closing the link is still checked, but nothing is filled in.
        if (!sair) {
            const bool mudou = vcodClienteAntigo != vcodClienteNovo;
            // The species depends on the customer, so the previous one is dropped and the steps
            // below propose it again.
            f("ID_ESPECIE_COBRANCA").Clear();
            Q_Cliente->Close();
            Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(DBEdit4->text().trimmed().toDouble());
            Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(f("CODIGO_EMPRESA").Value());
            Q_Cliente->Open();
            Q_ClienteAfterOpen();
            f("CODIGO_CLIENTE").SetValue(Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
            f("NOME_CLIENTE").SetValue(Q_Cliente->FieldByName(QStringLiteral("NOME")).Value());
            // Both variables receive the state: v_UF_Cliente decides the export tab here, and
            // vUf_Cliente is read by ConfiguraAbasCategoria when the category is applied. Setting
            // one alone would let the two disagree about the tab.
            v_UF_Cliente = vUf_Cliente = Q_Cliente->FieldByName(QStringLiteral("UF")).AsString();
            f("ID_ENTIDADE_CLIENTE").SetValue(Q_Cliente->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
            Tab_Exp->SetTabVisible(v_UF_Cliente == QLatin1String("EX"));
            if (!Q_Cliente->IsEmpty()) {
                ConfiguraPainelCreditoRede();
                Label20->setText(Q_Cliente->FieldByName(QStringLiteral("TIPO_LIMITE_PEDIDO")).AsString() == QLatin1String("D")
                                     ? QStringLiteral("Limite p/ Dia")
                                     : QStringLiteral("Limite p/ Pedido"));
            }
            Visualiza_Descontos();
            Cliente_OK = true;
            // The two check boxes mirror the stored key: no place key means the main address. The
            // query is opened with the matching mode before the labels are read from it.
            const bool principal = f("SEQUENCIAL_LOCAL_ENTREGA").IsNull();
            check_enderecoprincipal->setChecked(principal);
            check_outro->setChecked(!principal);
            abreLocalEntrega(0, principal ? 0 : 1);
            preencheLabelsLocal();
            // Region.
            if (regiao.isNull() || mudou) {
                Sql rs(Q_RegiaoVenda_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}});
                auto& r = rs.Open();
                if (r.IsEmpty() || r.Fields(0).IsNull()) {
                    Recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r na tela de seleção de pedidos."), MsgDlgType::mtInformation);
                }
                f("SEQUENCIAL_REGIAO_VENDA").SetValue(r.Fields(0).Value());
                f("REGIAO_VENDA").SetValue(r.Fields(1).Value());
            }
            // Category.
            if (f("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull() || cabecalhoAlterado()) {
                // The default category is taken when one of its two default marks is 1, and only
                // for a new order or one without a category; a saved category survives a change of
                // customer. DBEdit3Exit then checks it and sets the tabs that go with it.
                Sql cs(Q_CategoriaPadrao_SQL, {{"REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                        {"CLIENTE", f("CODIGO_CLIENTE").Value()}, {"FILTRO", vFiltroCategoriaVenda}});
                auto& c = cs.Open();
                if (!c.IsEmpty() && (c.FieldByName(QStringLiteral("CATEGORIA_PEDIDO")).AsInteger() == 1 || c.Fields(2).AsInteger() == 1) &&
                    (novoPedido() || f("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull())) {
                    f("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(c.Fields(0).Value());
                    f("DESCRICAO_CATEGORIA").SetValue(c.Fields(1).Value());
                    DBEdit3Exit(DBEdit4);
                }
            }
            Categoria_OK = f("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat() != 0;
            // Price table, unless the customer's sections bring it.
            if (Q_Cliente->IsEmpty() || Q_Cliente->FieldByName(QStringLiteral("TEM_SECAO")).AsInteger() == 0) {
                Secao_OK = true;
                if (f("NUMERO_TABELA").IsNull() || cabecalhoAlterado()) {
                    const int descentralizada = ParametroVenda("TABELA_PRECO_DESCENTRALIZADA");
                    Sql ts(Q_TabelasCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}, {"DESCENTRALIZADA", descentralizada},
                                                            {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}});
                    auto& t = ts.Open();
                    if (!t.IsEmpty()) {
                        preencheTabela(t);
                        // The first table is proposed in any case, but the field is locked only if
                        // it is the customer's single one. With a QTDE of 3 the first is filled in
                        // and the user may choose another.
                        travaCampo(DBEdit5, B_TabelaPreco, t.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1);
                        TabelaPreco_OK = true;
                    } else {
                        travaCampo(DBEdit5, B_TabelaPreco, false);
                        // The customer has no table of their own, so the representative's are
                        // tried. Here a proposal is made just when there is exactly one; with
                        // several the field stays open and TabelaPreco_OK is not raised by this
                        // step.
                        Sql rs(Q_TabelasRepresentante_SQL, {{"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                                                      {"DESCENTRALIZADA", descentralizada},
                                                                      {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}});
                        auto& tr = rs.Open();
                        if (tr.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1) {
                            preencheTabela(tr);
                            travaCampo(DBEdit5, B_TabelaPreco, true);
                            TabelaPreco_OK = true;
                        }
                    }
                }
            }
            // Payment condition.
            if (f("CODIGO_CONDICAO_PAGAMENTO").IsNull() || cabecalhoAlterado()) {
                // Customer and price table are read after the table step, since the conditions
                // allowed depend on the table it may have filled in.
                const QVariant cliente = f("CODIGO_CLIENTE").Value(), tabela = f("NUMERO_TABELA").Value();
                Sql todas(Q_CondicoesCliente_SQL, {{"CODIGO_CLIENTE", cliente}, {"NUMERO_TABELA", tabela}, {"PRINCIPAL", 0}});
                auto& c = todas.Open();
                // Relies on column positions in Q_CondicoesCliente_SQL: code, description and key,
                // in this order.
                auto preenche = [&](DataSet& d) {
                    f("CODIGO_CONDICAO_PAGAMENTO").SetValue(d.Fields(0).Value());
                    f("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(d.Fields(1).Value());
                    f("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(d.Fields(2).Value());
                };
                // A single condition is final: filled, locked and accepted. Otherwise the one
                // marked as principal is proposed and the field left open; CondicaoPagamento_OK is
                // not raised in that case, and DBEdit6Exit does it once the field passes its
                // checks.
                if (c.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1) {
                    preenche(c);
                    travaCampo(DBEdit6, B_CondicaoPagamento, true);
                    CondicaoPagamento_OK = true;
                } else {
                    Sql principal(Q_CondicoesCliente_SQL, {{"CODIGO_CLIENTE", cliente}, {"NUMERO_TABELA", tabela}, {"PRINCIPAL", 1}});
                    auto& p = principal.Open();
                    if (!p.IsEmpty()) preenche(p);
                    travaCampo(DBEdit6, B_CondicaoPagamento, false);
                }
            }
            const int buscaEspecie = ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA");
            // Payment species from the customer's or the representative's register.
            if (m.Editing()) {
                // First round for the species, from registers rather than from the condition. One
                // species on the customer is taken and locked. With none on the customer, the
                // parameter decides between the default search and the representative's single
                // species. With two or more, this round proposes nothing.
                Sql cad(Q_EspeciesCadastro_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}});
                auto& e = cad.Open();
                const long long doCliente = e.IsEmpty() ? 0 : e.FieldByName(QStringLiteral("QTDE")).AsInteger();
                if (doCliente == 1) {
                    // The species is the customer's own: checked against the customer's species.
                    especie_pagamento_cliente = 1;
                    // The field is written before the call because DBEdit11Exit reads the species
                    // from the order. That call checks it against the payment condition and aborts
                    // if the condition does not allow it.
                    f("ID_ESPECIE_COBRANCA").SetValue(e.Fields(0).Value());
                    DBEdit11Exit(DBEdit4);
                    travaCampo(DBEdit11, B_EspeciePagamento, true);
                } else if (doCliente == 0 && buscaEspecie != 0) {
                    const double especie = buscaEspecieCobrancaPadrao(f("CODIGO_EMPRESA").AsFloat(), f("CODIGO_CLIENTE").AsFloat(),
                                                                      codigo(DBEdit3->text()).toDouble(), f("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
                    f("ID_ESPECIE_COBRANCA").SetValue(especie);
                    // The condition is bound as null because just the description and the minimum
                    // instalment are wanted here, for a species that was already chosen.
                    Sql d(Q_EspecieCobranca_SQL, {{"ID_ESPECIE_COBRANCA", especie}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", QVariant()}});
                    auto& q = d.Open();
                    if (!q.IsEmpty()) {
                        f("DESCRICAO_ESPECIE_COBRANCA").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
                        f("DESCR_VALOR_MIN_PARCELA").SetAsString(minimoParcela(q));
                    }
                    travaCampo(DBEdit11, B_EspeciePagamento, true);
                } else if (doCliente == 0) {
                    Sql rs(Q_EspeciesRepresentante_SQL, {{"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()}});
                    auto& r = rs.Open();
                    if (r.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1) {
                        f("ID_ESPECIE_COBRANCA").SetValue(r.Fields(0).Value());
                        DBEdit11Exit(DBEdit4);
                        travaCampo(DBEdit11, B_EspeciePagamento, true);
                    }
                }
            }
            // Species the condition allows.
            if (f("ID_ESPECIE_COBRANCA").IsNull() || cabecalhoAlterado()) {
                // Second round, now with the species that both customer and condition allow. From
                // here especie_pagamento_cliente holds a count instead of the 0 or 1 set
                // elsewhere; the other methods only compare it with 0, so both uses fit together.
                especie_pagamento_cliente_padrao = 0;
                Sql es(Q_EspeciesCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                         {"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}});
                auto& e = es.Open();
                especie_pagamento_cliente = e.IsEmpty() ? 0 : int(e.FieldByName(QStringLiteral("QTDE")).AsInteger());
                especie_pagamento_cliente_padrao = e.IsEmpty() ? 0 : int(e.FieldByName(QStringLiteral("PADROES")).AsInteger());
                // One species is filled, locked and accepted. With several, a single default among
                // them is proposed and locked only if the default search parameter is on. With
                // several and no default, the representative's species is proposed when there is
                // exactly one.
                if (especie_pagamento_cliente == 1) {
                    preencheEspecie(e);
                    travaCampo(DBEdit11, B_EspeciePagamento, true);
                    EspeciePagamento_OK = true;
                } else {
                    if (especie_pagamento_cliente_padrao == 1) {
                        preencheEspecie(e);
                        travaCampo(DBEdit11, B_EspeciePagamento, buscaEspecie != 0);
                    }
                    if (especie_pagamento_cliente > 1 && especie_pagamento_cliente_padrao == 0) {
                        Sql rs(Q_EspeciesRepresentante_SQL, {{"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()}});
                        auto& r = rs.Open();
                        if (r.FieldByName(QStringLiteral("QTDE")).AsInteger() == 1) preencheEspecie(r);
                    }
                }
            }
            if (!f("CODIGO_CLIENTE").IsNull()) VerificaEnderecoCliente();
            // Evaluated after both species rounds, since either may have set or changed the type.
            pnlSituacaoPagamento->setVisible(f("TIPO_ESPECIE_COBRANCA").AsString() == QLatin1String("CT"));
            AjustaPainelSituacaoCliente();
            // Next field of a new order: the items when every group is accepted, else the first
            // group still missing.
            if (novoPedido() && Agente_OK) {
                // This check includes Secao_OK, which was settled above: it is true for a customer
                // without sections, and DBEdit9Exit raises it for the others.
                if (Cliente_OK && Secao_OK && Categoria_OK && TabelaPreco_OK && CondicaoPagamento_OK && EspeciePagamento_OK && NotaDevolucao_Ok &&
                    DataEntrega_OK && QuantidadePrevista_OK) {
                    B_Adiciona->Click();
                    // Orders that come from the "BO" origin also get the group and menu items for
                    // adding products from there; the group's controls are disabled once the order
                    // is invoiced.
                    if (F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->origem == QLatin1String("BO")) {
                        gbAdicionaItensBO->setVisible(true);
                        for (const char* nome : {"IncluirProdutoBoletim2", "IncluirProdutoComposicao2"})
                            if (auto* item = PopupMenu5->findChild<MenuItem*>(QString::fromLatin1(nome))) item->setVisible(true);
                        velmo::HabilitaControles(gbAdicionaItensBO, f("SITUACAO_PED").AsString() != QLatin1String("Faturado"));
                    }
                } else {
                    // The pairs stand in the order in which the fields should be completed, and
                    // the first one not accepted receives the focus. The delivery date has no
                    // widget: if it is the first one missing, the loop stops there and leaves the
                    // focus where it is.
                    const std::pair<bool, QWidget*> ordem[] = {{Cliente_OK, DBEdit4}, {Secao_OK, DBEdit9}, {Categoria_OK, DBEdit3},
                                                               {TabelaPreco_OK, DBEdit5}, {CondicaoPagamento_OK, DBEdit6},
                                                               {EspeciePagamento_OK, DBEdit11}, {NotaDevolucao_Ok, DBNotaDevolucao},
                                                               {DataEntrega_OK, nullptr}, {QuantidadePrevista_OK, edtQuantidadePrevista}};
                    for (auto [pronto, w] : ordem)
                        if (!pronto) {
                            // A control that cannot take the focus must not undo the customer's
                            // acceptance, so an error while focusing is dropped and the loop still
                            // ends.
                            try {
                                if (w) FocaSePuder(w);
                            } catch (const std::exception&) {
                            }
                            break;
                        }
                }
            }
        }
        AtualizaEstadoFechamento();
    }
    Visualiza_Descontos();
    // Credit and freight defaults belong to the customer, so a change forces the credit limit to
    // be updated again and the modality list to be reloaded. This also runs while the form is
    // closing.
    if (vcodClienteAntigo != vcodClienteNovo) {
        vExecutouAtualizacaoLimiteCredCliente = false;
        CarregaModalidadeFrete();
    }
    if (!f("CODIGO_ENTIDADE_CLIENTE").AsString().trimmed().isEmpty()) CarregaCreditoCliente();
    // Tested last, after the customer's data is on screen. Cliente_OK and an open Q_Cliente are
    // required, so a row that was not loaded is not read.
    if (Cliente_OK && Q_Cliente->Active() && !Q_Cliente->IsEmpty() && Q_Cliente->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0) {
        Recusa(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError);
    }
}

// ---------------------------------------------------------------------------------------------
// Representative

void TF_DigitacaoPedidoDetalhe::b_representanteClick(QObject*) {
    SetActiveControl(DBEdit1);
    auto& m = *MainTable;
    QVariant escolhido;
    // Noted before the search; after the choice it decides whether the customer has to be checked
    // again in region mode.
    const bool comCliente = !m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).IsNull();
    if (vFiltro_digitacao_pedido != QLatin1String("R")) {
        escolhido = pesquisaCabecalho(Pesq_Representante_Equipe_SQL, {{"USUARIO", velmo::RetornaUsuario()},
                                                                      {"EQUIPE", m.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).Value()}},
                                      1, 2, 3);
    } else {
        // The permission to see all orders comes from the order browser; without the browser the
        // user is treated as lacking it.
        const int todas = F_DigitacaoPedido.Assigned() ? int(F_DigitacaoPedido->Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger()) : 0;
        escolhido = pesquisaCabecalho(Pesq_Representante_Regiao_SQL,
                                      {{"USUARIO", velmo::RetornaUsuario()}, {"TODAS_REGIOES", todas},
                                       {"REGIAO", codigo(m.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsString())},
                                       {"CLIENTE", m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value()}},
                                      1, 2, 3);
    }
    if (escolhido.isNull() || !escolhido.isValid()) return;
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("CODIGO_ENTIDADE_REPRESENTANTE")).SetValue(escolhido);
    // The representative is validated first, since an abort there must prevent the customer check.
    // The customer is then checked against the new representative, except in region mode when the
    // order has no customer yet.
    DBEdit1Exit(b_representante);
    if (vFiltro_digitacao_pedido != QLatin1String("R") || comCliente) DBEdit4Exit(b_representante);
}

// Validates the representative against the user's regions or teams, then copies the data that
// depends on it. The check needs a non-zero code, a changed order and a form that is not closing;
// the copying below needs just an order in edit mode.
void TF_DigitacaoPedidoDetalhe::DBEdit1Exit(QObject*) {
    if (!MainTable) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    const QVariant entidade = codigo(f("CODIGO_ENTIDADE_REPRESENTANTE").AsString());
    const bool verifica = !entidade.isNull() && cabecalhoAlterado() && !sair;
    const int todas = F_DigitacaoPedido.Assigned() ? int(F_DigitacaoPedido->Q_VerificaPermissao->FieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).AsInteger()) : 0;
    // Mode "R" asks whether the representative serves the order's region, or some region the user
    // may see when the order has none. The three messages differ by that case and by the
    // permission, but each ends in the abort.
    if (verifica && vFiltro_digitacao_pedido == QLatin1String("R")) {
        const QVariant regiao = codigo(f("SEQUENCIAL_REGIAO_VENDA").AsString());
        Sql s(Q_RepresentanteRegiao_SQL, {{"CODIGO_ENTIDADE", entidade}, {"REGIAO", regiao}, {"TODAS_REGIOES", todas},
                                                    {"USUARIO", velmo::RetornaUsuario()}});
        if (s.Open().IsEmpty()) {
            if (!regiao.isNull() && todas != 0) {
                mensagem(QStringLiteral("Este representante não está relacionado com a região de venda ou \rnão há permissões na região de venda para o usuário ! "));
                SetActiveControl(DBEdit1);
            } else if (!regiao.isNull()) {
                mensagem(QStringLiteral("Este representante não está relacionado com pelo a região de venda ou \rnão há permissões nas região de venda para o usuário ! "));
                SetActiveControl(DBEdit1);
            } else {
                mensagem(QStringLiteral("Este representante não está relacionado com pelo menos uma região de venda ou \rnão há permissões nas regiões de venda para o usuário ! "));
            }
            rtl::Abort();
        }
    } else if (verifica && vFiltro_digitacao_pedido == QLatin1String("E")) {
        Sql s(Q_RepresentanteEquipe_SQL, {{"CODIGO_ENTIDADE_REPRESENTANTE", entidade}, {"USUARIO", velmo::RetornaUsuario()},
                                                    {"EQUIPE", f("CODIGO_EQUIPE_VENDA").Value()}});
        if (s.Open().IsEmpty()) {
            mensagem(QStringLiteral("Este representante não existe ou não está relacionado\rcom a Equipe de Venda informada !"));
            // A user who is a representative does not get the focus sent back to the field, which
            // may be locked for them.
            if (!vRepresentanteDigitando) SetActiveControl(DBEdit1);
            rtl::Abort();
        }
    }
    bool encontrado = false;
    // Starts as true and stays so for a code that is not found, so the message about an inactive
    // representative appears only for one that exists.
    bool ativo = true;
    if (!entidade.isNull()) {
        Sql s(Q_Representante_SQL, {{"CODIGO_ENTIDADE", entidade}});
        auto& r = s.Open();
        encontrado = !r.IsEmpty();
        if (m.Editing()) {
            // For an unknown code the three fields are written as null, so the previous
            // representative's name does not remain beside the new code.
            f("CODIGO_REPRESENTANTE").SetValue(encontrado ? r.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value() : QVariant());
            f("NOME_FANTASIA_REPRESENTANTE").SetValue(encontrado ? r.FieldByName(QStringLiteral("FANTASIA")).Value() : QVariant());
            f("FORMA_PEDIDO").SetValue(encontrado ? r.FieldByName(QStringLiteral("VENDA_PADRAO")).Value() : QVariant());
        }
        ativo = !encontrado || r.FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
        // In team mode an order without a team takes the representative's single team. The
        // representative's code has to be written above first, as the team is looked up by it.
        if (encontrado && f("CODIGO_EQUIPE_VENDA").IsNull() && vFiltro_digitacao_pedido == QLatin1String("E") && m.Editing()) {
            const QString equipe = RetornaEquipeVendaRepresentante(f("CODIGO_REPRESENTANTE").AsFloat());
            if (!equipe.isEmpty()) {
                f("CODIGO_EQUIPE_VENDA").SetAsString(equipe);
                dbEquipeVendaExit(DBEdit1);
            }
        }
    } else if (m.Editing()) {
        for (const char* c : {"CODIGO_REPRESENTANTE", "NOME_FANTASIA_REPRESENTANTE", "FORMA_PEDIDO"}) f(c).Clear();
    }
    Visualiza_Descontos();
    // An empty or zero code leaves Agente_OK unchanged; otherwise the flag says whether the
    // representative was found, even if inactive.
    if (!entidade.isNull()) {
        Agente_OK = encontrado;
        if (encontrado && !ativo) {
            Recusa(QStringLiteral("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Category

void TF_DigitacaoPedidoDetalhe::B_CategoriaClick(QObject*) {
    SetActiveControl(DBEdit3);
    auto& m = *MainTable;
    const QVariant v = pesquisaCabecalho(Pesq_Categoria_SQL, {{"REPRESENTANTE", m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                                                              {"CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                                              {"FILTRO", vFiltroCategoriaVenda},
                                                              {"CODIGO_EMPRESA", m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}},
                                         1, 2, 3);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    // The key goes into the field before the exit handler runs, and that handler does all the
    // checking. The other search buttons follow the same steps.
    m.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(v);
    DBEdit3Exit(B_Categoria);
}

// Checks that the category is allowed for the representative and customer, then applies what it
// governs: export and remittance tabs, the need for a return note, the tax status query and the
// default species.
void TF_DigitacaoPedidoDetalhe::DBEdit3Exit(QObject*) {
    if (!MainTable) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    if (DBEdit3->text().trimmed().isEmpty()) {
        if (m.Editing()) f("DESCRICAO_CATEGORIA").Clear();
        return;
    }
    const QVariant categoria = codigo(DBEdit3->text());
    if (!categoria.isNull() && cabecalhoAlterado()) {
        // Opens Q_Categoria for the typed code, so it has to come before the description is read.
        // An inactive category leaves the description empty.
        ConfiguraAbasCategoria();
        f("DESCRICAO_CATEGORIA").SetValue(Q_Categoria->IsEmpty() || Q_Categoria->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 1
                                              ? QVariant()
                                              : Q_Categoria->FieldByName(QStringLiteral("DESCRICAO")).Value());
        // The parameter named PEDIDO receives the category's code. An empty answer means that the
        // category is not allowed for this representative, customer and sales filter.
        Sql s(Q_CategoriaFiltro_SQL, {{"REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()}, {"CLIENTE", f("CODIGO_CLIENTE").Value()},
                                                {"PEDIDO", categoria}, {"FILTRO", vFiltroCategoriaVenda}});
        auto& c = s.Open();
        Categoria_OK = !c.IsEmpty();
        CarregaCreditoCliente();
        if (!Categoria_OK) {
            Recusa(QStringLiteral("Categoria não localizada! Verifique se a Categoria pertence a este Cliente ou Representante, ou se está ativa!"), MsgDlgType::mtWarning, DBEdit3);
        }
        // A category that bills missing products needs a return note: the panel appears and
        // NotaDevolucao_Ok stays false until DBNotaDevolucaoExit accepts one. For the other
        // categories a note left from before is cleared and the group counts as done.
        const bool falta = c.FieldByName(QStringLiteral("FATURAMENTO_PRODUTO_FALTA")).AsInteger() == 1;
        if (!falta) f("NOTA_DEVOLUCAO").Clear();
        pnlNotaDevolucao->setVisible(falta);
        NotaDevolucao_Ok = !falta;
        // A database error here hides the query group and does not stop the entry of the order.
        try {
            gbConsultaSefaz->setVisible(ativaConsultaSEFAZ(categoria.toDouble()));
        } catch (const platform::db::DbError&) {
            gbConsultaSefaz->setVisible(false);
        }
        EntradaAutomaticaItens();
    }
    // Outside the block for changed orders, so the reserved number panel and the panel heights
    // also follow the category of an order that is only displayed.
    ConfiguraNumeroReservado();
    AjustaAlturaPaineis();
    const int buscaEspecie = ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA");
    // With the parameter at 1 the species follows the category: it is searched again, written over
    // the current one and locked. The type column is not updated in this step.
    if (buscaEspecie == 1 && cabecalhoAlterado()) {
        const double especie = buscaEspecieCobrancaPadrao(f("CODIGO_EMPRESA").AsFloat(), codigo(DBEdit4->text()).toDouble(),
                                                          categoria.toDouble(), f("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat());
        f("ID_ESPECIE_COBRANCA").SetValue(especie);
        Sql d(Q_EspecieCobranca_SQL, {{"ID_ESPECIE_COBRANCA", especie}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", QVariant()}});
        auto& q = d.Open();
        f("DESCRICAO_ESPECIE_COBRANCA").SetValue(q.IsEmpty() ? QVariant() : q.FieldByName(QStringLiteral("DESCRICAO")).Value());
        travaCampo(DBEdit11, B_EspeciePagamento, true);
    }
}

// ---------------------------------------------------------------------------------------------
// Price table

QString TF_DigitacaoPedidoDetalhe::alimentaSqlTabelaPreco(const QString& pTipo) {
    // Chooses the text of the price table search. If the customer has any table, with no limit by
    // company, the customer's list is used; otherwise the representative's. Both must offer the
    // table number in the column that B_TabelaPrecoClick reads.
    auto& m = *MainTable;
    Sql s(Q_TabelasCliente_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                           {"DESCENTRALIZADA", 0}, {"CODIGO_EMPRESA", QVariant()}});
    if (!s.Open().IsEmpty()) return sqlCabecalho(Pesq_TabelaCliente_SQL);
    QString texto = sqlCabecalho(Pesq_TabelaRepresentante_SQL);
    // For a pTipo other than "L" the captioned columns are swapped for the raw ones that
    // preencheTabela needs. The replacement matches the text exactly, spaces included; if the
    // column list in the SQL text changes, this literal has to change with it, or replace finds
    // nothing and the text stays as it is.
    if (pTipo != QLatin1String("L"))
        texto.replace(QStringLiteral("T.DESCRICAO \"Descrição\", T.NUMERO_TABELA \"Número\" "),
                      QStringLiteral("T.DESCRICAO, T.NUMERO_TABELA, T.SEQUENCIAL_TABELA_PRECO, T.VARIACAO_UNIDADE_VENDIDA, T.TIPO_QTDE_NEGOCIADA "));
    return texto;
}

void TF_DigitacaoPedidoDetalhe::B_TabelaPrecoClick(QObject*) {
    SetActiveControl(DBEdit5);
    auto& m = *MainTable;
    const QByteArray texto = alimentaSqlTabelaPreco(QStringLiteral("L")).toUtf8();
    const int descentralizada = ParametroVenda("TABELA_PRECO_DESCENTRALIZADA");
    Vinculos vinculos = {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                         {"CODIGO_REPRESENTANTE", m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                         {"DESCENTRALIZADA", descentralizada},
                         {"CODIGO_EMPRESA", empresaDoNavegador(m)}};
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(texto));
    // The customer's and the representative's texts do not declare the same parameters, so each
    // value is bound only when the text has its name.
    for (auto& [nome, valor] : vinculos)
        if (auto* par = p->Query->ParamsList().find(QString::fromLatin1(nome))) par->setValue(valor);
    const QVariant v = p->Open(QString::fromUtf8(texto), 2, 1, 3, velmo::pgWordSearch);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("NUMERO_TABELA")).SetValue(v);
    DBEdit5Exit(B_TabelaPreco);
}

bool TF_DigitacaoPedidoDetalhe::ValidaTabelaPreco() {
    try {
        // A missing setting or an error while reading it counts as not using price tables.
        const QVariant v = velmo::RetornaConfig(QStringLiteral("UTILIZA_TABELA_PRECO"));
        return !v.isNull() && v.toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// Accepts a typed price table: it must not be blocked and must belong to the customer or the
// representative. Its terms are then copied to the order, and the description is read again for
// the company. The same path serves the search button.
void TF_DigitacaoPedidoDetalhe::DBEdit5Exit(QObject*) {
    if (!MainTable) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    if (DBEdit5->text().trimmed().isEmpty()) {
        if (m.Editing()) f("DESCRICAO_TABELA_PRECO").Clear();
        return;
    }
    const QVariant numero = codigo(DBEdit5->text());
    // Leaving the field without changing the order does not repeat the checks, so a table blocked
    // after the order was saved does not stop someone who just passes through.
    if (numero.isNull() || !cabecalhoAlterado()) return;
    const QString numeroTabela = DBEdit5->text().trimmed();
    Sql b(Q_TabelaBloqueada_SQL, {{"NUMERO_TABELA", numeroTabela}});
    // The blocked state is tested before ownership, so a blocked table gets its own message.
    if (b.Text() == QLatin1String("B")) {
        Recusa(QStringLiteral("Não é possível realizar esta operação com uma Tabela Bloqueada!"), MsgDlgType::mtWarning, DBEdit5);
    }
    const int descentralizada = ParametroVenda("TABELA_PRECO_DESCENTRALIZADA");
    Sql s(Q_TabelaPermitida_SQL, {{"NUMERO_TABELA", numeroTabela}, {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                            {"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()},
                                            {"DESCENTRALIZADA", descentralizada}, {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}});
    auto& t = s.Open();
    if (t.IsEmpty()) {
        Recusa(QStringLiteral("Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"), MsgDlgType::mtWarning, DBEdit5);
    }
    preencheTabela(t);
    const double empresa = empresaDoNavegador(m);
    // For country code 5860 the description is limited to the company even when tables are not
    // decentralised, and the table's index is looked up as well.
    const bool pais5860 = v_codigo_pais_empresa == 5860;
    Sql d(Q_TabelaDescricao_SQL, {{"NUMERO_TABELA", numeroTabela}, {"DA_EMPRESA", descentralizada == 1 || pais5860 ? 1 : 0},
                                            {"CODIGO_EMPRESA", empresa}});
    f("DESCRICAO_TABELA_PRECO").SetValue(d.Value());
    if (pais5860) {
        Sql i(Q_TabelaIndice_SQL, {{"NUMERO_TABELA", numeroTabela}, {"CODIGO_EMPRESA", empresa}});
        auto& q = i.Open();
        // Becomes 0 when the table has no index, so the value of a previously chosen table does
        // not remain.
        IndiceDolarTabela = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat();
        if (!q.IsEmpty()) {
            // The index name is added to the description: "Tabela A" with the index "X" reads
            // "Tabela A - X". The description was written anew just above, so the suffix does not
            // pile up when the field is left again.
            f("DESCRICAO_TABELA_PRECO").SetAsString(f("DESCRICAO_TABELA_PRECO").AsString() + QStringLiteral(" - ") +
                                                    q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
            const QString tipo = q.FieldByName(QStringLiteral("TIPO_QTDE_NEGOCIADA")).AsString();
            const int variacao = int(q.FieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).AsInteger());
            // The index row's negotiation type and variation replace those copied by
            // preencheTabela, so the grid columns and the browser's flags have to be set a second
            // time.
            f("TIPO_QTDE_NEGOCIADA").SetAsString(tipo);
            f("VARIACAO_UNIDADE_VENDIDA").SetValue(variacao);
            aplicaVariacaoTabela(tipo, variacao);
        }
    }
    TabelaPreco_OK = true;
    AtualizaEstadoFechamento();
    EntradaAutomaticaItens();
}

// ---------------------------------------------------------------------------------------------
// Payment condition

void TF_DigitacaoPedidoDetalhe::HabilitaCondicaoPagamento() {
    // Once the order has items its payment condition cannot be changed. Only the enabled state and
    // the colour are set here; the read-only state given by travaCampo stays as it was.
    const bool livre = itensDoPedido() <= 0;
    DBEdit6->setEnabled(livre);
    B_CondicaoPagamento->setEnabled(livre);
    SetColor(DBEdit6, livre ? clWindow() : clMenu());
}

void TF_DigitacaoPedidoDetalhe::B_CondicaoPagamentoClick(QObject*) {
    SetActiveControl(DBEdit6);
    auto& m = *MainTable;
    const QVariant v = pesquisaCabecalho(Pesq_CondicaoPagamento_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                                                      {"CODIGO_EMPRESA", m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                                                                      {"NUMERO_TABELA", m.FieldByName(QStringLiteral("NUMERO_TABELA")).Value()}},
                                         2, 1, 3);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    // The search returns the condition's code, and DBEdit6Exit finds the key and description from
    // it.
    m.FieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).SetValue(v);
    DBEdit6Exit(B_CondicaoPagamento);
}

// Accepts a payment condition after three checks in turn: allowed for the customer and company,
// having instalments, and linked to the order's price table. The last one depends on
// NUMERO_TABELA, so the price table should be set before the condition.
void TF_DigitacaoPedidoDetalhe::DBEdit6Exit(QObject*) {
    if (!MainTable) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    const QString cod = DBEdit6->text().trimmed();
    if (cod.isEmpty()) {
        if (m.Editing()) {
            f("DESCRICAO_CONDICAO_PAGAMENTO").Clear();
            f("SEQUENCIAL_CONDICAO_PAGAMENTO").Clear();
        }
        return;
    }
    Sql c(Q_CondicaoPagamento_SQL, {{"CODIGO_CONDICAO_PAGAMENTO", cod}});
    auto& q = c.Open();
    // Code "0" with no matching record is let through without a message and without changing the
    // description, the key or the flag.
    if (q.IsEmpty() && cod == QLatin1String("0")) return;
    if (!cabecalhoAlterado()) return;
    f("DESCRICAO_CONDICAO_PAGAMENTO").SetValue(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
    // The key is stored before the checks because they read it from the order. An unknown code
    // stores null, and the checks run with that.
    f("SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(q.IsEmpty() ? QVariant() : q.Fields(1).Value());
    Sql s(Q_CondicaoSituacao_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}, {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()},
                                            {"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}});
    if (s.Open().IsEmpty()) {
        Recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), MsgDlgType::mtError);
    }
    if (Sql(Q_CondicaoParcelas_SQL, {{"CODIGO_CONDICAO_PAGAMENTO", cod}}).Open().IsEmpty()) {
        Recusa(QStringLiteral("Esta Condição de Pagamento não possui parcelas cadastradas !"));
    }
    Sql t(Q_CondicaoTabela_SQL, {{"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                           {"NUMERO_TABELA", f("NUMERO_TABELA").Value()}});
    if (t.Open().IsEmpty()) {
        Recusa(QStringLiteral("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"));
    }
    // Raised only after all three checks. The discounts and credit are recalculated last, as both
    // depend on the condition.
    CondicaoPagamento_OK = true;
    EntradaAutomaticaItens();
    Visualiza_Descontos();
    CarregaCreditoCliente();
}

// ---------------------------------------------------------------------------------------------
// Payment species

void TF_DigitacaoPedidoDetalhe::B_EspeciePagamentoClick(QObject*) {
    // With the default search parameter on, the species is chosen by the system, so the search
    // does not open, not even by F3.
    if (!F_DigitacaoPedido.Assigned() || ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA") != 0)
        return;
    SetActiveControl(DBEdit11);
    auto& m = *MainTable;
    const QVariant condicao = codigo(m.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).AsString()).isNull()
                                  ? QVariant(0)
                                  : m.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value();
    // A customer with species of their own is limited to them; otherwise the representative's list
    // applies. DBEdit11Exit makes the same distinction when it checks the result.
    const bool doCliente = especie_pagamento_cliente != 0;
    const char* texto = doCliente ? Pesq_EspecieCliente_SQL : Pesq_EspecieRepresentante_SQL;
    Vinculos vinculos = {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                         {"CODIGO_REPRESENTANTE", m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                         {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}};
    // The list is opened once beforehand so that an empty one can be explained instead of showing
    // an empty dialog. The names are bound only when the chosen text declares them.
    Sql previa(sqlCabecalho(texto));
    for (auto& [nome, valor] : vinculos)
        if (previa.query().ParamsList().find(QString::fromLatin1(nome))) previa.Bind(nome, valor);
    if (previa.Open().IsEmpty()) {
        Recusa(doCliente ? QStringLiteral("As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!")
                           : QStringLiteral("As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, verifique!"));
    }
    // pesquisaCabecalho looks up each name it is given, so each text receives its own pair of
    // parameters; positions 0 and 1 refer to the customer and the representative in vinculos.
    const QVariant v = doCliente ? pesquisaCabecalho(texto, {{"CODIGO_CLIENTE", vinculos.begin()[0].second}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}}, 2, 1, 3)
                                 : pesquisaCabecalho(texto, {{"CODIGO_REPRESENTANTE", vinculos.begin()[1].second}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", condicao}}, 2, 1, 3);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).SetValue(v);
    DBEdit11Exit(B_EspeciePagamento);
}

// Accepts a charge species in two checks: against the payment condition and, when the default
// search parameter is off, against the customer or the representative. It then adjusts the card
// panel. DBEdit4Exit also calls it for species it proposes.
void TF_DigitacaoPedidoDetalhe::DBEdit11Exit(QObject*) {
    if (!MainTable) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    // Both the edit and the field must be empty, because callers write the field first and the
    // edit's text may not show it yet.
    if (DBEdit11->text().trimmed().isEmpty() && f("ID_ESPECIE_COBRANCA").IsNull()) {
        if (m.Editing())
            for (const char* c : {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA", "DESCR_VALOR_MIN_PARCELA"}) f(c).Clear();
        return;
    }
    const QVariant especie = codigo(f("ID_ESPECIE_COBRANCA").AsString());
    if (especie.isNull() || !cabecalhoAlterado()) return;
    // Without a condition key there is nothing to check against, and the description, type and
    // minimum stay as they are.
    if (f("SEQUENCIAL_CONDICAO_PAGAMENTO").AsFloat() > 0) {
        Sql s(Q_EspecieCobranca_SQL, {{"ID_ESPECIE_COBRANCA", especie}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()}});
        auto& e = s.Open();
        if (e.IsEmpty()) {
            mensagem(QStringLiteral("Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"));
            f("DESCRICAO_ESPECIE_COBRANCA").Clear();
            f("DESCR_VALOR_MIN_PARCELA").Clear();
            rtl::Abort();
        }
        f("DESCRICAO_ESPECIE_COBRANCA").SetValue(e.FieldByName(QStringLiteral("DESCRICAO")).Value());
        f("TIPO_ESPECIE_COBRANCA").SetValue(e.FieldByName(QStringLiteral("TIPO")).Value());
        f("DESCR_VALOR_MIN_PARCELA").SetAsString(minimoParcela(e));
    }
    const int buscaEspecie = ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA");
    // With the parameter on, the system picked the species, and whether the customer or
    // representative allows it is not asked here.
    if (buscaEspecie == 0) {
        if (especie_pagamento_cliente != 0) {
            if (Sql(Q_EspecieDoCliente_SQL, {{"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()}, {"ID_ESPECIE_COBRANCA", especie}}).Open().IsEmpty()) {
                Recusa(QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!"));
            }
        } else if (Sql(Q_EspecieDoRepresentante_SQL, {{"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()}, {"ID_ESPECIE_COBRANCA", especie}})
                       .Open()
                       .IsEmpty()) {
            Recusa(QStringLiteral("Essa Espécie Cobrança não é deste Representante!"));
        }
    }
    EspeciePagamento_OK = true;
    const bool cartao = f("TIPO_ESPECIE_COBRANCA").AsString() == QLatin1String("CT");
    // Type "CT" shows the payment status, and an order still without a status gets the initial
    // text. The label is set afterwards, so it shows the text just written.
    pnlSituacaoPagamento->setVisible(cartao);
    if (cartao && m.Editing() && f("DESCRICAO_CARTAO_SITUACAO").AsString().isEmpty())
        f("DESCRICAO_CARTAO_SITUACAO").SetAsString(QStringLiteral("Aguardando geração do link."));
    lbSituacaoPagamento->setText(f("DESCRICAO_CARTAO_SITUACAO").AsString());
    AjustaPainelSituacaoCliente();
    EntradaAutomaticaItens();
    // Moves on to the delivery date check box when it can be used, the next field after the
    // species.
    if (CheckBox1->isVisible() && CheckBox1->isEnabled()) SetActiveControl(CheckBox1);
}

double TF_DigitacaoPedidoDetalhe::buscaEspecieCobrancaPadrao(double codigoEmpresa, double codigoCliente, double codigoCategoria,
                                                             double sequencialCondicaoPagamento) {
    // Looks for a default in three places and stops at the first non-zero one: the customer's
    // species for the condition, the species of the last order of the same customer, category and
    // company, then the sales parameter. A customer without species whose last order used 7 gets
    // 7; without such an order the parameter's value is returned.
    Sql s(Q_EspeciesCliente_SQL, {{"CODIGO_CLIENTE", codigoCliente}, {"SEQUENCIAL_CONDICAO_PAGAMENTO", sequencialCondicaoPagamento}});
    auto& e = s.Open();
    double especie = e.IsEmpty() ? 0 : e.Fields(0).AsFloat();
    if (especie == 0)
        especie = Sql(Q_EspecieUltimoPedido_SQL, {{"CODIGO_CLIENTE", codigoCliente}, {"CATEGORIA", codigoCategoria}, {"CODIGO_EMPRESA", codigoEmpresa}})
                      .Value()
                      .toDouble();
    if (especie != 0) return especie;
    return ParametroVenda("ID_ESPECIE_COBRANCA_PADRAO");
}

void TF_DigitacaoPedidoDetalhe::excluiItensDoPedido() {
    const QVariant pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    // In the caller's transaction: the order's save or leave commits or undoes it.
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        // The distribution and export records go first and the items last, all for the same order
        // key.
        for (const char* sql : {Del_ItensPedidoDistribuicao_SQL, Del_ItensPedidoExportacao_SQL, Del_ItensPedidoTodos_SQL})
            Sql(sql, {{"SEQUENCIAL_PEDIDO", pedido}}).Exec();
    });
}

// Stops an order below the species' minimum value from being saved or closed. The outcome goes out
// through fields: permiteFechar lets the form close, exibeMensagem and qtd_item_expedido are reset
// on each call, and a refusal ends in an abort. GravandoPedido or FechandoPedido must be set
// before the call, otherwise the minimum is not enforced.
void TF_DigitacaoPedidoDetalhe::ValidaPedidoMinimoEspecie() {
    qtd_item_expedido = 0;
    exibeMensagem = true;
    // The minimum depends on the representative, so a customer with species of their own is
    // exempt. This return leaves permiteFechar as it was.
    if (especie_pagamento_cliente != 0) return;
    auto& m = *MainTable;
    const QVariant pedido = m.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
    // Even one shipped item without a quantity lifts the minimum, as the refusal below requires
    // this count to be 0.
    qtd_item_expedido = int(Sql(Q_ItensExpedidosSemQuantidade_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Value().toLongLong());
    Sql r(Q_PedidoMinimoEspecie_SQL, {{"ID_ESPECIE_COBRANCA", m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value()},
                                                {"CODIGO_REPRESENTANTE", m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()}});
    auto& linha = r.Open();
    const int itens = itensDoPedido();
    // With no minimum registered or no items there is nothing to compare, so the method ends
    // without saving and without changing permiteFechar.
    if (qtd_item_expedido == 0 && (linha.IsEmpty() || itens == 0)) return;
    // The order's total as the items grid sums it.
    const rtl::Decimal total = Q_Item_Pedido->Active() && !Q_Item_Pedido->IsEmpty()
                                   ? Q_Item_Pedido->FieldByName(QStringLiteral("VALOR_TOTAL_GERAL_PEDIDO")).AsDecimal()
                                   : rtl::Decimal();
    const rtl::Decimal minimo = linha.IsEmpty() ? rtl::Decimal() : linha.Fields(0).AsDecimal();
    // The values are compared as decimals: a minimum of 500.00 refuses a total of 499.99 and
    // accepts 500.00. An items query that is closed or empty counts as a total of 0.
    if (minimo > total && qtd_item_expedido == 0 && (GravandoPedido || FechandoPedido)) {
        const QString texto = QStringLiteral("O Valor do pedido está abaixo do valor mínimo ( ") +
                              rtl::FormatFloat(QStringLiteral("##,###,##0.00"), minimo) + QStringLiteral(" ) para a Espécie Pagamento ( ") +
                              m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsString() + QStringLiteral(" )!");
        exibeMensagem = false;
        // While saving, the user gets only the message. The flags are reset before the abort, so
        // the next attempt starts clean and the form stays open.
        if (!sair) {
            MessageDlg(texto, MsgDlgType::mtError, mbOK);
            GravandoPedido = permiteFechar = FechandoPedido = false;
            rtl::Abort();
        }
        // While leaving, OK on the first question means to go on typing. Cancel leads to the
        // second question, and only Yes there goes on to delete the items; the other answers reset
        // the flags and abort.
        if (MessageDlg(texto + QStringLiteral("\rDeseja continuar digitando o pedido?"), MsgDlgType::mtError, mbOK | mbCancel) == mrOk ||
            MessageDlg(QStringLiteral("Os itens do pedido serão excluídos. Confirma?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
            GravandoPedido = sair = permiteFechar = FechandoPedido = false;
            rtl::Abort();
        }
        // The deletion commits by itself: a later cancel of the header does not bring the items back.
        excluiItensDoPedido();
        // Without items the minimum no longer applies, so the form may close.
        permiteFechar = true;
        FechandoPedido = false;
        return;
    }
    // The accepted order is saved at once, unless the form is closing. Saving may end the edit
    // mode, so it is restored for the steps that follow.
    if (m.Editing() && !sair) {
        Grava();
        if (!m.Editing()) m.Edit();
    }
    permiteFechar = true;
    exibeMensagem = false;
}

// ---------------------------------------------------------------------------------------------
// Discounts

void TF_DigitacaoPedidoDetalhe::Visualiza_Descontos() {
    // Decides which discounts the order may carry, from the customer, representative, company,
    // species, condition and category. For each discount a permission shows the field, and a value
    // imposed by the registers fills and locks it. It runs after each change to these terms, so it
    // must give the same result when repeated.
    if (!MainTable || !MainTable->Active()) return;
    auto& m = *MainTable;
    auto f = [&m](const char* n) -> platform::db::Field& { return m.FieldByName(QString::fromLatin1(n)); };
    Sql s(Q_Descontos_SQL, {{"CODIGO_REPRESENTANTE", f("CODIGO_REPRESENTANTE").Value()}, {"CODIGO_CLIENTE", f("CODIGO_CLIENTE").Value()},
                                      {"CODIGO_EMPRESA", f("CODIGO_EMPRESA").Value()}, {"ESPECIE_COBRANCA", f("ID_ESPECIE_COBRANCA").Value()},
                                      {"CONDICAO_PAGAMENTO", f("SEQUENCIAL_CONDICAO_PAGAMENTO").Value()},
                                      {"SEQUENCIAL_CATEGORIA_PEDIDO", f("SEQUENCIAL_CATEGORIA_PEDIDO").Value()}});
    auto& d = s.Open();
    // A query without rows reads as 0 in each column, so missing permissions and missing values
    // both mean no discount.
    auto n = [&d](const char* c) { return d.IsEmpty() ? 0.0 : d.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    promocional_ate = n("DESCONTO_PROMOCIONAL_ATE");
    especial_ate = n("DESCONTO_ESPECIAL_ATE");
    financeiro_ate = n("DESCONTO_FINANCEIRO_ATE");
    const QDate validade = d.IsEmpty() ? QDate() : d.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).AsDateTime().date();
    // Needs a registration and an expiry date not before the order's issue date. A registration
    // valid until the 10th still counts for an order issued on the 10th, and one without a date
    // does not count.
    const bool suframa = !d.IsEmpty() && !d.FieldByName(QStringLiteral("SUFRAMA")).AsString().trimmed().isEmpty() && validade.isValid() &&
                         f("DATA_EMISSAO").AsDateTime().date() <= validade;
    const bool especial = n("CLIENTE_PERMITE_ESPECIAL") == 1 && n("DESCONTO_ESPECIAL") == 1;
    const bool faturado = f("SITUACAO").AsString() == QLatin1String("F");
    // With no discount of any kind the tab is hidden, and the method ends before any write, so the
    // stored values are left as they are.
    if (n("DESCONTO_PROMOCIONAL") != 1 && n("VALOR_DESCONTO_PROMOCIONAL") <= 0 && n("DESCONTO_CONCEDIDO") != 1 && n("DESCONTO_FINANCEIRO") <= 0 &&
        !suframa && !especial) {
        TabSheet1->SetTabVisible(false);
        return;
    }
    TabSheet1->SetTabVisible(true);
    // Puts the order into edit mode if needed, so even showing an order may start an edit. An
    // invoiced order is not written to, although its fields are still shown, hidden and locked.
    auto escreve = [&](const char* coluna, double valor) {
        if (faturado) return;
        if (!m.Editing()) m.Edit();
        f(coluna).SetValue(valor);
    };
    auto mostra = [](std::initializer_list<QWidget*> ws, bool visivel) {
        for (QWidget* w : ws) w->setVisible(visivel);
    };
    Label34->setVisible(suframa);
    // Suframa comes before the promotional permission: the rate is filled in and the field locked.
    // Without it, a missing permission hides the field and writes 0, and a granted one leaves the
    // typed value editable.
    if (suframa) {
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->setEnabled(false);
        escreve("DESCONTO_PROMOCIONAL", n("ALIQUOTA_SUFRAMA"));
    } else if (n("DESCONTO_PROMOCIONAL") != 1) {
        mostra({Label14, DBEdit2, Label19}, false);
        escreve("DESCONTO_PROMOCIONAL", 0);
    } else {
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->setEnabled(true);
    }
    // An imposed promotional value has the last word, even over Suframa: a rate of 7 followed by
    // an imposed 3 ends as 3, shown and locked.
    if (n("VALOR_DESCONTO_PROMOCIONAL") > 0) {
        escreve("DESCONTO_PROMOCIONAL", n("VALOR_DESCONTO_PROMOCIONAL"));
        mostra({Label14, DBEdit2, Label19}, true);
        DBEdit2->setEnabled(false);
    }
    // A value imposed by an earlier condition no longer locks the edit once the condition is gone.
    const bool financeiro = n("DESCONTO_CONCEDIDO") == 1;
    mostra({Label16, DBEdit8, Label22}, financeiro);
    DBEdit8->setEnabled(true);
    if (!financeiro) escreve("DESCONTO_DUPLICATA", 0);
    // An imposed financial discount is shown even without the permission, replacing the 0 written
    // just before. The test has to stay after that write.
    if (n("DESCONTO_FINANCEIRO") > 0) {
        escreve("DESCONTO_DUPLICATA", n("DESCONTO_FINANCEIRO"));
        mostra({Label16, DBEdit8, Label22}, true);
        DBEdit8->setEnabled(false);
    }
    mostra({Label15, DBEdit7, Label21}, especial);
    DBEdit7->setEnabled(true);
    // Same pattern as the financial discount: zero without permission, then the imposed value if
    // there is one.
    if (!especial) escreve("DESCONTO_ESPECIAL", 0);
    if (n("VALOR_DESCONTO_ESPECIAL") > 0) {
        escreve("DESCONTO_ESPECIAL", n("VALOR_DESCONTO_ESPECIAL"));
        mostra({Label15, DBEdit7, Label21}, true);
        DBEdit7->setEnabled(false);
    }
}

// ---------------------------------------------------------------------------------------------
// Delivery date and place

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Enter(QObject*) {
    // The date can be typed only while CheckBox1 is checked. Otherwise entering the field disables
    // it and clears the date.
    if (CheckBox1->isChecked()) return;
    AdrockDBDateTimeEdit1->setEnabled(false);
    if (MainTable->Editing()) MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
}

void TF_DigitacaoPedidoDetalhe::AdrockDBDateTimeEdit1Exit(QObject*) {
    CarregaCreditoCliente();
    // The flag follows the field both ways, so clearing the date makes the header incomplete
    // again.
    DataEntrega_OK = !MainTable->FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull();
    EntradaAutomaticaItens();
}

// Opens the delivery places of the order's customer. local is the key of one place, or 0 when none
// is given, and mostraLocal is 1 when another place is used and 0 for the main address. The
// customer's own address comes with the same query and fills the left label.
void TF_DigitacaoPedidoDetalhe::abreLocalEntrega(double local, int mostraLocal) {
    Q_LocalEntrega->Close();
    Q_LocalEntrega->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    Q_LocalEntrega->ParamByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).setValue(local);
    Q_LocalEntrega->ParamByName(QStringLiteral("LOCAL_ENTREGA")).setValue(mostraLocal);
    Q_LocalEntrega->Open();
    lb_endereco_cliente->setText(Q_LocalEntrega->IsEmpty() ? QString() : Q_LocalEntrega->FieldByName(QStringLiteral("ENDERECO_CLIENTE")).AsString());
}

void TF_DigitacaoPedidoDetalhe::preencheLabelsLocal() {
    // Without an open query, rows or a stored key the four labels are emptied.
    const bool vazio = !Q_LocalEntrega->Active() || Q_LocalEntrega->IsEmpty() || MainTable->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).IsNull();
    if (!vazio) {
        const QVariant chave = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Value();
        // Walks from the first row to the one with the stored key. Reaching the end means the key
        // is not in the list, and the labels are emptied rather than showing another place's
        // address. The query is left on the row that was found.
        Q_LocalEntrega->First();
        while (!Q_LocalEntrega->Eof() && Q_LocalEntrega->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).AsFloat() != chave.toDouble())
            Q_LocalEntrega->Next();
    }
    const bool achou = !vazio && !Q_LocalEntrega->Eof();
    const std::pair<Label*, const char*> rotulos[] = {{lb_bairro_local_entrega, "BAIRRO_LOCAL_ENTREGA"}, {lb_cidade_local_entrega, "CIDADE_LOCAL_ENTREGA"},
                                                      {lb_cep_local_entrega, "CEP_LOCAL_ENTREGA"}, {lb_uf_local_entrega, "UF_LOCAL_ENTREGA"}};
    for (auto [rotulo, coluna] : rotulos) rotulo->setText(achou ? Q_LocalEntrega->FieldByName(QString::fromLatin1(coluna)).AsString() : QString());
}

void TF_DigitacaoPedidoDetalhe::check_enderecoprincipalClick(QObject*) {
    // The two boxes exclude each other, and the one that is checked disables the other, so a
    // switch is made by unchecking the current one. Returning to the main address also clears the
    // stored key, because a null key is what marks it.
    const bool principal = check_enderecoprincipal->isChecked();
    check_outro->setChecked(!principal);
    check_outro->setEnabled(!principal);
    B_Local_Entrega->setEnabled(!principal);
    DBLookupComboBox2->setEnabled(!principal);
    if (principal && MainTable->Editing()) MainTable->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Clear();
    abreLocalEntrega(0, principal ? 0 : 1);
    preencheLabelsLocal();
}

void TF_DigitacaoPedidoDetalhe::check_outroClick(QObject*) {
    // The mirror of the main address box, with the same rule: without another place the key is
    // cleared and the query is opened in main address mode.
    const bool outro = check_outro->isChecked();
    DBLookupComboBox2->setEnabled(outro);
    B_Local_Entrega->setEnabled(outro);
    check_enderecoprincipal->setChecked(!outro);
    check_enderecoprincipal->setEnabled(!outro);
    if (!outro && MainTable->Editing()) MainTable->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).Clear();
    abreLocalEntrega(0, outro ? 1 : 0);
    preencheLabelsLocal();
}

void TF_DigitacaoPedidoDetalhe::DBLookupComboBox2Exit(QObject*) { preencheLabelsLocal(); }

void TF_DigitacaoPedidoDetalhe::B_Local_EntregaClick(QObject*) {
    auto& m = *MainTable;
    // The places are listed by customer, so an order without one is refused before the search
    // opens.
    if (m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).IsNull()) {
        mensagem(QStringLiteral("É necessário informar o Cliente!"));
        if (!SetActiveControl(DBEdit4)) SetActiveControl(Panel_AgenteCliente);
        rtl::Abort();
    }
    SetActiveControl(DBLookupComboBox2);
    const QVariant v = pesquisaCabecalho(Pesq_LocalEntrega_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}}, 1, 1, 3);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetValue(v);
    // The list is opened again for the chosen key before the labels are read, so that the row is
    // there to be found.
    abreLocalEntrega(v.toDouble(), 1);
    DBLookupComboBox2Exit(B_Local_Entrega);
}

// ---------------------------------------------------------------------------------------------
// Section and sales team

void TF_DigitacaoPedidoDetalhe::b_secaoClick(QObject*) {
    SetActiveControl(DBEdit9);
    auto& m = *MainTable;
    const QVariant v = pesquisaCabecalho(Pesq_Secao_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}}, 2, 1, 3);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).SetValue(v);
    DBEdit9Exit(b_secao);
}

// A section brings its own price table, so accepting one completes both groups. The columns are
// read by position: section description, table number, table description and table key.
void TF_DigitacaoPedidoDetalhe::DBEdit9Exit(QObject*) {
    auto& m = *MainTable;
    if (m.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).IsNull() || !cabecalhoAlterado()) return;
    Sql s(Q_Secao_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                  {"ID_SECAO_COMERCIAL", m.FieldByName(QStringLiteral("ID_SECAO_COMERCIAL")).Value()}});
    auto& q = s.Open();
    // A section not found for this customer changes nothing, and the flags keep their state.
    if (q.IsEmpty()) return;
    m.FieldByName(QStringLiteral("DESCRICAO_SECAO_COMERCIAL")).SetValue(q.Fields(0).Value());
    m.FieldByName(QStringLiteral("NUMERO_TABELA")).SetValue(q.Fields(1).Value());
    m.FieldByName(QStringLiteral("DESCRICAO_TABELA_PRECO")).SetValue(q.Fields(2).Value());
    m.FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetValue(q.Fields(3).Value());
    Secao_OK = TabelaPreco_OK = true;
}

void TF_DigitacaoPedidoDetalhe::b_EquipeVendaClick(QObject*) {
    SetActiveControl(dbEquipeVenda);
    const QVariant v = pesquisaCabecalho(Pesq_EquipeVenda_SQL, {{"USUARIO", velmo::RetornaUsuario()}}, 1, 2, 1);
    if (v.isNull() || !v.isValid()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).SetValue(v);
    dbEquipeVendaExit(b_EquipeVenda);
}

void TF_DigitacaoPedidoDetalhe::dbEquipeVendaExit(QObject*) {
    auto& m = *MainTable;
    // Needs a changed order, as the fields below are written without entering edit mode.
    if (m.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).IsNull() || !cabecalhoAlterado()) return;
    Sql s(Q_EquipeVenda_SQL, {{"CODIGO_EQUIPE_VENDA", m.FieldByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).AsString()},
                                        {"USUARIO", velmo::RetornaUsuario()}});
    auto& q = s.Open();
    // A team that is unknown, or not open to this user, leaves both the description and the id
    // null.
    m.FieldByName(QStringLiteral("DESCRICAO_EQUIPE_VENDA")).SetValue(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
    m.FieldByName(QStringLiteral("ID_EQUIPE_VENDA")).SetValue(q.IsEmpty() ? QVariant() : q.Fields(1).Value());
}

QString TF_DigitacaoPedidoDetalhe::RetornaEquipeVendaRepresentante(double codigoRepresentante) {
    Sql s(Q_EquipesRepresentante_SQL, {{"CODIGO_REPRESENTANTE", codigoRepresentante}, {"USUARIO", velmo::RetornaUsuario()}});
    auto& q = s.Open();
    // The second column holds the number of teams. With two or more the answer is empty, so that
    // no team is picked by chance; the callers leave the field alone in that case.
    return !q.IsEmpty() && q.Fields(1).AsInteger() == 1 ? q.Fields(0).AsString() : QString();
}

// ---------------------------------------------------------------------------------------------
// Freight

void TF_DigitacaoPedidoDetalhe::CarregaModalidadeFrete() {
    // Reloads the modalities for the order's company and customer, and gives a new order the first
    // one. A saved order gets the refreshed list but keeps its own modality.
    auto& m = *MainTable;
    Q_ModalidadePadrao->Close();
    Q_ModalidadePadrao->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ModalidadePadrao->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    Q_ModalidadePadrao->Open();
    if (Q_ModalidadePadrao->IsEmpty() || !novoPedido()) return;
    Q_ModalidadePadrao->First();
    m.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).SetValue(Q_ModalidadePadrao->FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).Value());
    // Has to run before the charge flag is set: it enables or disables the check box for the
    // modality, and the default charge is applied only when the box ends up enabled.
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    if (chkCobrarFrete->isEnabled()) {
        const bool cobra = Q_ModalidadePadrao->FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger() == 1;
        m.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).SetValue(cobra ? 1 : 0);
        cxDBCheckBox1PropertiesChange(chkCobrarFrete);
    }
}

void TF_DigitacaoPedidoDetalhe::dblkModalidadeFreteCloseUp(QObject*) {
    auto& m = *MainTable;
    const auto& modalidade = m.FieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE"));
    // Only modalities 0 and 3 allow the freight to be charged to the customer. Null is tested
    // apart, so that a missing modality is not taken for 0.
    const bool doRemetente = !modalidade.IsNull() && (modalidade.AsInteger() == 0 || modalidade.AsInteger() == 3);
    if (!doRemetente) {
        // Written only when a charge is set, so an order in edit mode does not receive a change
        // that alters nothing.
        if (m.Editing() && m.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger() != 0)
            m.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).SetValue(0);
        chkCobrarFrete->setEnabled(false);
    } else {
        // A closed order keeps the box disabled even if its modality allows the charge.
        chkCobrarFrete->setEnabled(m.FieldByName(QStringLiteral("FECHADO")).AsInteger() == 0);
    }
    cxDBCheckBox1PropertiesChange(chkCobrarFrete);
}

void TF_DigitacaoPedidoDetalhe::cxDBCheckBox1PropertiesChange(QObject*) {
    auto& m = *MainTable;
    // Without a charge the freight value is locked and brought to 0 if it was above it. With a
    // charge it is freed for an order that is not closed; on a closed order the field keeps the
    // state it had.
    if (m.FieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).AsInteger() != 1) {
        edtValorFrete->setReadOnly(true);
        SetColor(edtValorFrete, clBtnFace());
        if (m.Editing() && m.FieldByName(QStringLiteral("VALOR_FRETE")).AsFloat() > 0) m.FieldByName(QStringLiteral("VALOR_FRETE")).SetValue(0);
    } else if (m.FieldByName(QStringLiteral("FECHADO")).AsInteger() == 0) {
        edtValorFrete->setReadOnly(false);
        SetColor(edtValorFrete, QColor(Qt::white));
    }
}

// ---------------------------------------------------------------------------------------------
// Export port, remittance customer, return note

void TF_DigitacaoPedidoDetalhe::b_portoClick(QObject*) {
    SetActiveControl(DBEdit14);
    const QVariant v = pesquisaCabecalho(Pesq_Porto_SQL, {}, 1, 2, 1);
    if (v.isNull() || !v.isValid()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).SetValue(v);
    DBEdit14Exit(b_porto);
}

void TF_DigitacaoPedidoDetalhe::DBEdit14Exit(QObject*) {
    // The description is refreshed only while the order is being edited, so looking at a saved
    // order does not write to it.
    if (DBEdit14->text().trimmed().isEmpty() || !MainTable->Editing()) return;
    MainTable->FieldByName(QStringLiteral("DESCRICAO_PORTO"))
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PORTO"), QStringLiteral("DESCRICAO"), QStringLiteral("SEQUENCIAL_PORTO"), QString(),
                                           MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).Value()));
}

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click(QObject*) {
    SetActiveControl(DBEdit15);
    auto& m = *MainTable;
    const QVariant representante = codigo(m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsString());
    const QVariant entidade = pesquisaCabecalho(Pesq_ClienteRemessa_SQL, {{"REPRESENTANTE", representante}}, 1, 2, 3);
    if (entidade.isNull() || !entidade.isValid()) return;
    // The search offers entity codes; the order keeps the customer's own code.
    const QVariant cliente = Sql(Q_ClienteDaEntidade_SQL, {{"CODIGO_ENTIDADE", entidade}}).Value();
    if (!m.Editing()) m.Edit();
    // Stores the customer's code found from the entity, and the exit handler then searches by that
    // code.
    m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).SetValue(cliente);
    DBEdit15Exit(SpeedButton4);
}

void TF_DigitacaoPedidoDetalhe::DBEdit15Exit(QObject*) {
    auto& m = *MainTable;
    // Checks the customer of the remittance note against the representative. A found one gets the
    // name filled in and the tax status consulted, and an unknown one is cleared from the order.
    // Without a code the status warning is hidden, as it would refer to the previous customer.
    if (m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).IsNull()) {
        tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
        return;
    }
    Sql s(Q_ClienteRemessa_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Value()},
                                           {"CODIGO_REPRESENTANTE", m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()}});
    auto& q = s.Open();
    if (!q.IsEmpty()) {
        m.FieldByName(QStringLiteral("RAZAO_CLIENTE_REMESSA")).SetValue(q.Fields(0).Value());
        if (F_DigitacaoPedido.Assigned()) F_DigitacaoPedido->ConsultaClienteNotaRemessaSituacaoSEFAZ();
        return;
    }
    mensagem(QStringLiteral("Cliente não Encontrado"), MsgDlgType::mtError);
    // Clearing needs edit mode, which the order may not be in when the field is simply left.
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("RAZAO_CLIENTE_REMESSA")).Clear();
    m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Clear();
    tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
}

void TF_DigitacaoPedidoDetalhe::b_nota_devClick(QObject*) {
    SetActiveControl(DBNotaDevolucao);
    auto& m = *MainTable;
    const QVariant v = pesquisaCabecalho(Pesq_NotaDevolucao_SQL, {{"CODIGO_EMPRESA", m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                                                                  {"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}},
                                         1, 4, 3);
    if (v.isNull() || !v.isValid()) return;
    if (!m.Editing()) m.Edit();
    m.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).SetValue(v);
    DBNotaDevolucaoExit(b_nota_dev);
}

void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit(QObject*) {
    auto& m = *MainTable;
    // A null note reads as 0, so empty and zero both end here, as does an order that is not being
    // edited.
    if (m.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).AsFloat() == 0 || !m.Editing()) return;
    Sql s(Q_NotaDevolucao_SQL, {{"NOTA_DEVOLUCAO", m.FieldByName(QStringLiteral("NOTA_DEVOLUCAO")).Value()},
                                          {"CODIGO_EMPRESA", m.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                                          {"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
    auto& q = s.Open();
    if (q.IsEmpty()) {
        // Lowered before the refusal, so that a note accepted earlier does not keep the group
        // complete after it was replaced by a bad one.
        NotaDevolucao_Ok = false;
        Recusa(QStringLiteral("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste pedido! Por favor Verifique!"), MsgDlgType::mtError);
    }
    // Note 1234 of series 1 is shown as "Nota: 1234 Série: 1"; the number alone is also stored in
    // NRO_NOTA_DEV.
    m.FieldByName(QStringLiteral("DESC_ENTRADA_DEV")).SetAsString(QStringLiteral("Nota: ") + q.Fields(0).AsString() + QStringLiteral(" Série: ") + q.Fields(1).AsString());
    m.FieldByName(QStringLiteral("NRO_NOTA_DEV")).SetValue(q.Fields(0).Value());
    NotaDevolucao_Ok = true;
    EntradaAutomaticaItens();
}

// ---------------------------------------------------------------------------------------------
// Category tabs, reserved number, the customer's order number

void TF_DigitacaoPedidoDetalhe::ConfiguraAbasCategoria() {
    // Opens Q_Categoria for the category and sets the export and remittance tabs from it. Tabs
    // that no longer apply also lose their stored data, so a change of category does not leave a
    // port or remittance customer behind. Data is cleared only in edit mode, whereas the tabs
    // change for a displayed order too.
    auto& m = *MainTable;
    Q_Categoria->Close();
    // The typed code comes before the stored one; the field is used when the edit is empty or
    // holds 0.
    Q_Categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(codigo(DBEdit3->text()).isNull()
                                                                                       ? m.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value()
                                                                                       : codigo(DBEdit3->text()));
    Q_Categoria->Open();
    const bool edita = m.Editing();
    // The auxiliary quantity is required only under the calculation "METODO_M", and only if the
    // category asks for it.
    vExigeInfQtdeAuxiliar = !Q_Categoria->IsEmpty() && F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->vCalculoFaturamento == QLatin1String("METODO_M")
                                ? int(Q_Categoria->FieldByName(QStringLiteral("INFORMAR_QTDE_AUX_MOV_ESTOQUE")).AsInteger())
                                : 0;
    vValidarCotaEstoqueComercial = !Q_Categoria->IsEmpty() && Q_Categoria->FieldByName(QStringLiteral("UTILIZA_COTA_ESTOQUE")).AsInteger() == 1;
    auto limpaPorto = [&] {
        Tab_Exp->SetTabVisible(false);
        if (edita && !m.FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).IsNull()) m.FieldByName(QStringLiteral("SEQUENCIAL_PORTO")).Clear();
    };
    if (Q_Categoria->IsEmpty()) {
        limpaPorto();
        return;
    }
    // The export tab applies if either the category's operation is "EXP" or the customer's state
    // is "EX"; only when both fail is the port cleared.
    if (Q_Categoria->FieldByName(QStringLiteral("SUB_OPERACAO")).AsString() != QLatin1String("EXP") && vUf_Cliente != QLatin1String("EX"))
        limpaPorto();
    else
        Tab_Exp->SetTabVisible(true);
    if (Q_Categoria->FieldByName(QStringLiteral("GERAR_NOTA_REMESSA")).AsInteger() != 1) {
        tabRemessaContaOrdem->SetTabVisible(false);
        tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(false);
        if (edita && !m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).IsNull()) m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Clear();
        if (F_DigitacaoPedido.Assigned()) {
            auto* obs = F_DigitacaoPedido->Q_Observacoes;
            // The note is cleared only when it has text, so the observations are not put into edit
            // mode for nothing.
            if (obs->Active() && !obs->FieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).AsString().trimmed().isEmpty()) {
                if (!obs->Editing()) obs->Edit();
                obs->FieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA")).Clear();
            }
        }
    } else {
        tabRemessaContaOrdem->SetTabVisible(true);
        // The warning appears when the query returns a blocking row for the remittance customer.
        tabRemessaContaOrdemPanelSituacaoSEFAZ->setVisible(
            !Sql(Q_RemessaBloqueio_SQL, {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).Value()}}).Open().IsEmpty());
    }
}

void TF_DigitacaoPedidoDetalhe::ConfiguraNumeroReservado() {
    // For other countries the panel is not touched and keeps its visibility.
    if (velmo::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860) return;
    // The COALESCE goes in as part of the column expression, so a category without the setting
    // answers 0.
    const QVariant usa = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CATEGORIA_PEDIDO"), QStringLiteral("COALESCE(UTILIZA_NUMERACAO_NF_RESERVADA, 0)"),
                                                  QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(),
                                                  MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    pnlNumeroReservado->setVisible(usa.toInt() == 1);
}

void TF_DigitacaoPedidoDetalhe::ValidaPedidoClienteObrigatorio() {
    // Requires the customer's order number when the customer asks for it and the order has items.
    // "S/N" counts as not informed, just like blanks.
    if (vExigeInfPedidoCompraXML != 1 || itensDoPedido() == 0) return;
    // If DBEdit12 has the focus, it is left before PEDIDO_CLIENTE is read.
    if (ActiveControl() == DBEdit12) SelectNext();
    const QString pedido = MainTable->FieldByName(QStringLiteral("PEDIDO_CLIENTE")).AsString().trimmed();
    if (!pedido.isEmpty() && pedido != QLatin1String("S/N")) {
        sair = permiteFechar = true;
        return;
    }
    // The flags are reset before the refusal, so a failed close does not leave the form believing
    // that it is still leaving.
    GravandoPedido = sair = permiteFechar = false;
    Recusa(QStringLiteral("Atenção! É obrigatório informar o Pedido Cliente na aba entrega! Por Favor verifique!"), MsgDlgType::mtError);
}

// ---------------------------------------------------------------------------------------------
// Saving and leaving: the species' minimum order value and the customer's order number first.

void TF_DigitacaoPedidoDetalhe::B_GravaClick(QObject* sender) {
    // The flag tells ValidaPedidoMinimoEspecie to enforce the minimum, so it must be set first.
    // The checks run before the inherited save, and any of them can stop it by an exception. The
    // flag is then reset and the exception passed on, so the save is not reached and a later check
    // does not take the order for one being saved.
    GravandoPedido = true;
    try {
        cxGridDistribuicaoRedeExit(cxGridDistribuicaoRede);
        ValidaPedidoMinimoEspecie();
        ValidaPedidoClienteObrigatorio();
        ValidaFecharAutomatico();
        PerguntaFecharPedido();
        TF_DetailGrid5::B_GravaClick(sender);
    } catch (...) {
        GravandoPedido = false;
        throw;
    }
    GravandoPedido = false;
}

void TF_DigitacaoPedidoDetalhe::FormCloseQuery(QObject*, bool& canClose) {
    // sair changes how the checks behave: the minimum value asks whether to delete the items
    // instead of just refusing, and the exit handlers stop filling fields. GravandoPedido is set
    // as well, since the minimum is enforced only while saving or closing.
    sair = GravandoPedido = true;
    // A closed order skips the checks, and permiteFechar then keeps the value it had.
    const bool aberto = MainTable && MainTable->Active() && MainTable->FieldByName(QStringLiteral("FECHADO")).AsInteger() != 1;
    if (aberto) {
        try {
            ValidaPedidoMinimoEspecie();
            ValidaPedidoClienteObrigatorio();
        } catch (const rtl::EAbort&) {
            // An abort from a check means that the user stays in the form. It is caught here so
            // that the answer reaches canClose; other exceptions pass on.
            permiteFechar = false;
        }
    }
    GravandoPedido = false;
    canClose = permiteFechar;
    // An open order from the "BO" origin has one more exit check, asked only when the others
    // already allow the form to close.
    if (canClose && aberto && F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->origem == QLatin1String("BO")) canClose = SaidaPedidoBoletim(*this);
}

// ---------------------------------------------------------------------------------------------
// Opening and activation: the species of an existing order against the customer's.

void TF_DigitacaoPedidoDetalhe::carregaEspeciePagamentoCliente() {
    Sql s(Q_EspeciesCliente_SQL, {{"CODIGO_CLIENTE", MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                            {"SEQUENCIAL_CONDICAO_PAGAMENTO", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value()}});
    // Stores just 0 or 1, enough for the tests against 0 that choose between the customer's and
    // the representative's species.
    especie_pagamento_cliente = s.Open().IsEmpty() ? 0 : 1;
}

void TF_DigitacaoPedidoDetalhe::verificaEspecieNaAtivacao() {
    // Checks on activation that the species of a saved order is still allowed. New orders are left
    // out, as their fields are checked while being filled, and so is the case where the parameter
    // lets the system choose the species.
    if (!MainTable || !MainTable->Active() || novoPedido() || !F_DigitacaoPedido.Assigned()) return;
    if (ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA") != 0) return;
    auto& m = *MainTable;
    const QVariant cliente = m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    const QVariant especie = m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    if (especie.isNull()) return;
    // With a null species the query asks whether the customer has any at all. If so, the order's
    // species must be among them; if not, it must be one of the representative's. A customer with
    // species 3 and 5 refuses an order with 7 even if the representative allows it.
    const bool temEspecies = !Sql(Q_EspecieDoCliente_SQL, {{"CODIGO_CLIENTE", cliente}, {"ID_ESPECIE_COBRANCA", QVariant()}}).Open().IsEmpty();
    const bool autorizada =
        temEspecies ? !Sql(Q_EspecieDoCliente_SQL, {{"CODIGO_CLIENTE", cliente}, {"ID_ESPECIE_COBRANCA", especie}}).Open().IsEmpty()
                    : !Sql(Q_EspecieDoRepresentante_SQL, {{"CODIGO_REPRESENTANTE", m.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                                                              {"ID_ESPECIE_COBRANCA", especie}})
                           .Open()
                           .IsEmpty();
    if (autorizada) return;
    mensagem(QStringLiteral("Essa Espécie Cobrança não é autorizada para este Cliente!"), MsgDlgType::mtError);
    // The field may have been locked by travaCampo, so the edit and its button are freed here to
    // let the user correct the species before the focus moves there.
    DBEdit11->setEnabled(true);
    DBEdit11->setReadOnly(false);
    B_EspeciePagamento->setEnabled(true);
    SetColor(DBEdit11, QColor(Qt::white));
    SetActiveControl(DBEdit11);
    rtl::Abort();
}

}  // namespace orders
