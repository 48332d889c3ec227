// The customer's credit on the order detail: the panel with the customer's and the chain's
// figures, its refresh from the replicated history, the supplier's logo, the credit request, and
// the three limit tests that the header and item checks call.
#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "orders/U_CreditoCliente.h"
#include "orders/U_PainelCredito.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Credito_SQL.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::Query;
using rtl::Decimal;

namespace {

// These titles head the two questions and the warning of btnAtualizaLimiteCreditoClick.
const QString kAdvertenciaCredito = QStringLiteral(".:: Advertência ::.");
const QString kAtencaoCredito = QStringLiteral(".:: Atenção ::.");
// Q_Credito_ClienteAfterOpen gives these fields two decimals. It looks each one up with FindField
// and passes over a name the open query lacks, so one list serves whichever set of figures was
// opened.
const char* const kCamposValorCredito[] = {"VALOR_LIMITE_PEDIDO_REDE", "VALOR_LIMITE_PEDIDO", "VALOR_DEBITO_TOTAL",
                                           "VALOR_CREDITO_TOTAL", "VALOR_DISPONIVEL", "VALOR_DISPONIVEL_EXIBICAO",
                                           "VALOR_DEBITO_FINANCEIRO", "VALOR_TOLERANCIA_CTG", "VALOR_DEBITO_PEDIDOS_PENDENTES",
                                           "VALOR_DEBITO_PED_EXIBICAO"};

}  // namespace

// Builds the credit object first, because the data source and the bound edits below need its
// query, then places the controls in panels that must already exist with their layouts:
// pnlSituacao, pnlVencimentos and gbSituacaoCliente. B_Adiciona and B_SolicitaCredito must exist
// too. The handlers are set last.
void TF_DigitacaoPedidoDetalhe::CriaPainelCredito() {
    Credito = new CreditoCliente(this, RegrasCredito{});
    // A reload asked for by the credit object goes through this screen's own routine, which also
    // reopens Q_Cliente and repaints the panel.
    Credito->carrega = [this] { CarregaCreditoCliente(); };
    // The query belongs to Credito; the screen only keeps a second pointer to it, so the edits
    // show the same row that the credit object opened.
    Q_Credito_Cliente = Credito->Q_Credito_Cliente;
    DsQ_Credito_Cliente = new DataSource(this, QStringLiteral("DsQ_Credito_Cliente"), Q_Credito_Cliente);
    Q_LogoAnaliseCredito = new Query(this);
    Q_LogoAnaliseCredito->setObjectName(QStringLiteral("Q_LogoAnaliseCredito"));
    Q_LogoAnaliseCredito->SetSql(QString::fromUtf8(Q_LogoAnaliseCredito_SQL));
    Q_ValidaBotaoSolicitaCredito = new Query(this);
    Q_ValidaBotaoSolicitaCredito->setObjectName(QStringLiteral("Q_ValidaBotaoSolicitaCredito"));
    Q_ValidaBotaoSolicitaCredito->SetSql(QString::fromUtf8(Q_ValidaBotaoSolicitaCredito_SQL));

    // The panel comes with paired edits, C and R. The pointers are kept because
    // ConfiguraPainelCreditoRede switches between the two sets and Q_Credito_ClienteAfterOpen
    // colours both balances.
    PainelCredito painel = MontaPainelCredito(pnlSituacao, DsQ_Credito_Cliente);
    dbLimitePedidoC = painel.limitePedidoC;
    dbLimitePedidoR = painel.limitePedidoR;
    dbLimiteCreditoC = painel.limiteCreditoC;
    dbLimiteCreditoR = painel.limiteCreditoR;
    dbTolLimiteCreditoC = painel.toleranciaC;
    dbTolLimiteCreditoR = painel.toleranciaR;
    dbDebitoC = painel.debitoC;
    dbDebitoR = painel.debitoR;
    dbPedPendenteC = painel.pendentesC;
    dbPedPendenteR = painel.pendentesR;
    dbSaldoC = painel.saldoC;
    dbSaldoR = painel.saldoR;
    QGridLayout* grade = painel.grade;
    // The builder reports its next free row, so the situation goes under the figures however many
    // rows they take.
    const int l = painel.proximaLinha;
    grade->addWidget(new Label(pnlSituacao, QStringLiteral("lblSituacaoCliente"), QStringLiteral("Situação Cliente")), l, 0);
    dbSituacaoCliente = new DBEdit(pnlSituacao, QStringLiteral("dbSituacaoCliente"), DsQ_Credito_Cliente, QStringLiteral("DESCRICAO_SITUACAO"));
    dbSituacaoCliente->setReadOnly(true);
    grade->addWidget(dbSituacaoCliente, l, 1, 1, 2);

    // The cast result is used unchecked: pnlVencimentos must carry a QHBoxLayout, and
    // gbSituacaoCliente below a QVBoxLayout. Changing either layout's kind means changing these
    // lines as well.
    auto* venc = qobject_cast<QHBoxLayout*>(pnlVencimentos->layout());
    venc->insertWidget(0, new Label(pnlVencimentos, QStringLiteral("lblVencimentos"), QStringLiteral("Vencimentos")));
    dbVencimentos = new DBEdit(pnlVencimentos, QStringLiteral("dbVencimentos"), DsQ_Credito_Cliente, QStringLiteral("VENCIMENTOS"));
    dbVencimentos->setReadOnly(true);
    venc->insertWidget(1, dbVencimentos, 1);

    auto* caixa = qobject_cast<QVBoxLayout*>(gbSituacaoCliente->layout());
    auto* atualizacao = new Panel(gbSituacaoCliente, QStringLiteral("pnlAtualizacaoLimiteCredito"));
    auto* linhaAtualizacao = new QHBoxLayout(atualizacao);
    linhaAtualizacao->setContentsMargins(2, 0, 2, 0);
    dbObsAtualizacaoLimiteCredito = new DBMemo(atualizacao, QStringLiteral("dbObsAtualizacaoLimiteCredito"), DsQ_Credito_Cliente,
                                               QStringLiteral("OBSERVACAO_ATUALIZACAO"));
    dbObsAtualizacaoLimiteCredito->setReadOnly(true);
    // Room for two lines of text plus 8 pixels of frame: a font 16 pixels high gives 16 * 2 + 8 =
    // 40.
    dbObsAtualizacaoLimiteCredito->setFixedHeight(dbObsAtualizacaoLimiteCredito->fontMetrics().height() * 2 + 8);
    btnAtualizaLimiteCredito = new SpeedButton(atualizacao, QStringLiteral("btnAtualizaLimiteCredito"), QStringLiteral("Atualizar"));
    btnAtualizaLimiteCredito->setToolTip(QStringLiteral("Atualizar Situação do Cliente"));
    linhaAtualizacao->addWidget(dbObsAtualizacaoLimiteCredito, 1);
    linhaAtualizacao->addWidget(btnAtualizaLimiteCredito);
    // The memo and the refresh button start hidden. Q_Credito_ClienteAfterOpen shows them when the
    // company uses the replicated figures and the customer is not analysed under form 2.
    dbObsAtualizacaoLimiteCredito->setVisible(false);
    btnAtualizaLimiteCredito->setVisible(false);
    // The position is taken from pnlVencimentos and not from a fixed index. With that panel at
    // index 2, this one goes in at 3 and the logo panel, placed after it below, at 4.
    caixa->insertWidget(caixa->indexOf(pnlVencimentos) + 1, atualizacao);
    pnlLogoAnaliseCredito = new Panel(gbSituacaoCliente, QStringLiteral("pnlLogoAnaliseCredito"));
    auto* logo = new QHBoxLayout(pnlLogoAnaliseCredito);
    imgFoto = new Label(pnlLogoAnaliseCredito, QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(160, 48);
    imgFoto->setAlignment(Qt::AlignCenter);
    logo->addWidget(imgFoto);
    pnlLogoAnaliseCredito->setVisible(false);
    caixa->insertWidget(caixa->indexOf(atualizacao) + 1, pnlLogoAnaliseCredito);

    // The chain distribution's tick stands above the item buttons, on the header's flag.
    {
        // The order form may not be assigned; the tick is then created without a data source.
        DataSource* cabecalho = F_DigitacaoPedido.Assigned() ? F_DigitacaoPedido->DS_MainTable : nullptr;
        auto* distribuicao = new DBCheckBox(Tab_Produto, QStringLiteral("ckbDistribuicaoRede"), QStringLiteral("Distribuição Rede"),
                                            cabecalho, QStringLiteral("DISTRIBUICAO_REDE"));
        // The tick stays disabled until ConfiguraPainelCreditoRede has found a customer that
        // belongs to a chain.
        distribuicao->setEnabled(false);
        QWidget* painelBotoes = B_Adiciona->parentWidget();
        // The tick moves beside the item buttons only when their panel has a box layout; otherwise
        // it stays on Tab_Produto. Later code finds it by its object name, so either parent works,
        // but the name must not change.
        if (auto* botoes = painelBotoes ? qobject_cast<QBoxLayout*>(painelBotoes->layout()) : nullptr) {
            distribuicao->setParent(painelBotoes);
            botoes->insertWidget(botoes->indexOf(B_Adiciona), distribuicao);
        }
    }

    btnAtualizaLimiteCredito->OnClick = [this](QObject* s) { btnAtualizaLimiteCreditoClick(s); };
    B_SolicitaCredito->OnClick = [this](QObject* s) { B_SolicitaCreditoClick(s); };
}

// Gathers the header values that the credit rules need, so Credito never reads the screen's tables
// itself. Without a header table it returns a default PedidoCredito. Each call reads the fields
// afresh, so unsaved changes in the header count.
PedidoCredito TF_DigitacaoPedidoDetalhe::pedidoCredito() const {
    PedidoCredito p;
    if (!MainTable) return p;
    auto v = [this](const char* n) { return MainTable->FieldByName(QString::fromLatin1(n)).Value(); };
    // The customer found by Q_Cliente goes before the header's own field: after
    // CarregaCreditoCliente has reopened that query for the entity typed, its row decides whose
    // credit is read.
    p.codigoCliente = Q_Cliente->Active() && !Q_Cliente->IsEmpty() ? Q_Cliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()
                                                                  : v("CODIGO_CLIENTE");
    p.codigoEmpresa = v("CODIGO_EMPRESA");
    p.sequencialPedido = v("SEQUENCIAL_PEDIDO");
    p.sequencialCategoria = v("SEQUENCIAL_CATEGORIA_PEDIDO");
    p.dataEntrega = v("DATA_ENTREGA");
    p.condicaoPagamento = v("SEQUENCIAL_CONDICAO_PAGAMENTO");
    p.dataEmissao = MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime();
    p.tipoEspecie = MainTable->FieldByName(QStringLiteral("TIPO_ESPECIE_COBRANCA")).AsString();
    return p;
}

// Reloads the customer and then its credit. The order matters: Q_Cliente must be open before
// pedidoCredito is called, since the customer code is taken from it. If the entity has no customer
// in this company, the method stops with the credit query closed and without repainting the panel.
void TF_DigitacaoPedidoDetalhe::CarregaCreditoCliente() {
    if (!MainTable) return;
    // The company's choice of figures, read once, at the screen's first load.
    if (vUtilizaLimiteCreditoRpl.isNull())
        vUtilizaLimiteCreditoRpl = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.PARAMETROS"),
                                                            QStringLiteral("COALESCE(UTILIZA_LIMITE_CREDITO_RPL, 0)"),
                                                            QStringLiteral("CODIGO_EMPRESA"), QString(),
                                                            MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger())
                                       .toInt();
    // Closed before anything is looked up, so that an early return does not leave the previous
    // customer's figures in the edits.
    Q_Credito_Cliente->Close();
    Q_Cliente->Close();
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).Value());
    Q_Cliente->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Cliente->Open();
    if (Q_Cliente->IsEmpty()) return;
    // A working copy goes to Abre and is written back afterwards, which lets the case without an
    // entity use a value that is not kept.
    bool executou = vExecutouAtualizacaoLimiteCredCliente;
    // The entity typed is what the refresh needs; an entity without a customer reads nothing.
    const bool semEntidade = MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).AsString().trimmed().isEmpty();
    // With no entity the refresh is marked as done for this call only. The member keeps its value,
    // so a customer typed later can still get its refresh.
    if (semEntidade) executou = true;
    try {
        Credito->Abre(pedidoCredito(), vUtilizaLimiteCreditoRpl.toInt() == 1, executou);
    } catch (...) {
        // A failure still records how far the refresh went and brings the panel in line with the
        // query before the error goes on to the caller; the repaint does nothing if the query did
        // not open.
        if (!semEntidade) vExecutouAtualizacaoLimiteCredCliente = executou;
        Q_Credito_ClienteAfterOpen();
        throw;
    }
    if (!semEntidade) vExecutouAtualizacaoLimiteCredCliente = executou;
    Q_Credito_ClienteAfterOpen();
}

// Sets the colours and chooses between two faces of the panel. Form 2 shows the supplier's logo
// and hides the memo, the refresh and the request; any other form, or an empty result, hides the
// logo and settles those controls by the company's parameters and the user's permission.
void TF_DigitacaoPedidoDetalhe::Q_Credito_ClienteAfterOpen() {
    auto& q = *Q_Credito_Cliente;
    if (!q.Active()) return;
    for (const char* c : kCamposValorCredito)
        if (auto* f = q.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("#,###,###,##0.00");
    // The controls are notified after the formats are set, so they redraw with them.
    DsQ_Credito_Cliente->dataSetChanged(q);
    const bool vazio = q.IsEmpty();
    // Black means that SITUACAO_ATUALIZACAO is other than 0; a 0, or no credit row, turns the note
    // red.
    SetFontColor(dbObsAtualizacaoLimiteCredito,
                 !vazio && q.FieldByName(QStringLiteral("SITUACAO_ATUALIZACAO")).AsInteger() != 0 ? QColor(Qt::black) : QColor(Qt::red));
    // A balance of exactly zero counts as none: 0.00 and -5.00 show in red, 0.01 in navy. An empty
    // result is red too.
    const bool semSaldo = vazio || q.FieldByName(QStringLiteral("VALOR_DISPONIVEL")).AsDecimal().sign() <= 0;
    for (DBEdit* e : {dbSaldoC, dbSaldoR}) SetFontColor(e, semSaldo ? QColor(Qt::red) : QColor(0, 0, 128));
    if (!vazio && q.FieldByName(QStringLiteral("FORMA_ANALISE_CREDITO")).AsInteger() == 2) {
        pnlLogoAnaliseCredito->setVisible(true);
        // The list's type is spelled out because the three pointers are of different classes and a
        // plain braced list could not deduce a common one.
        for (QWidget* w : std::initializer_list<QWidget*>{dbObsAtualizacaoLimiteCredito, btnAtualizaLimiteCredito, B_SolicitaCredito})
            w->setVisible(false);
        Q_LogoAnaliseCredito->Close();
        Q_LogoAnaliseCredito->ParamByName(QStringLiteral("CODIGO_CLIENTE")).setValue(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        Q_LogoAnaliseCredito->Open();
        // A logo that cannot be read shows nothing, without a word.
        QPixmap foto;
        if (!Q_LogoAnaliseCredito->IsEmpty())
            foto.loadFromData(Q_LogoAnaliseCredito->FieldByName(QStringLiteral("SUPPLIER_LOGOTIPO")).AsBytes());
        // A null picture is set on purpose, to clear the logo of the customer shown before. A
        // valid one is scaled to fit 160 by 48 with its proportions kept: 320 by 48 becomes 160 by
        // 24.
        imgFoto->setPixmap(foto.isNull() ? QPixmap() : foto.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        pnlLogoAnaliseCredito->setVisible(false);
        Q_LogoAnaliseCredito->Close();
        // Shows the pair again after a form 2 customer has hidden it. There is no opposite branch:
        // with another setting the two keep the hidden state they were created with.
        if (vUtilizaLimiteCreditoRpl.toInt() == 1) {
            dbObsAtualizacaoLimiteCredito->setVisible(true);
            btnAtualizaLimiteCredito->setVisible(true);
        }
        auto& v = *Q_ValidaBotaoSolicitaCredito;
        v.Close();
        // The permission is asked for the company of RetornaEmpresa, not for the CODIGO_EMPRESA of
        // the order.
        v.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(velmo::RetornaEmpresa());
        v.Open();
        // Two separate answers: the company's control decides whether the button is seen, the
        // user's permission whether it can be pressed. Control 1 with permission 0 gives a
        // visible, disabled button whose hint explains why. No row at all hides it.
        B_SolicitaCredito->setVisible(!v.IsEmpty() && v.FieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).AsInteger() == 1);
        B_SolicitaCredito->setEnabled(!v.IsEmpty() && v.FieldByName(QStringLiteral("SOLICITAR_CREDITO")).AsInteger() == 1);
        // The hint tells what the button now allows.
        B_SolicitaCredito->setToolTip(B_SolicitaCredito->isEnabled() ? QStringLiteral("Criar Solicitação de Crédito")
                                                                      : QStringLiteral("Você não possui permissão para Solicitar Crédito!"));
    }
}

// Chooses between the chain's figures and the customer's own. The chain applies when the customer
// has a CGC_MATRIZ and is not told to ignore the head office's limit; a filled CGC_MATRIZ with
// IGNORAR_LIMITE_CREDITO_MATRIZ at 1 still shows the customer's own. Q_Cliente must be loaded
// first, as a closed or empty query counts as no chain.
void TF_DigitacaoPedidoDetalhe::ConfiguraPainelCreditoRede() {
    const bool rede = Q_Cliente->Active() && !Q_Cliente->IsEmpty() &&
                      !Q_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ")).AsString().trimmed().isEmpty() &&
                      Q_Cliente->FieldByName(QStringLiteral("IGNORAR_LIMITE_CREDITO_MATRIZ")).AsInteger() != 1;
    for (DBEdit* e : {dbLimitePedidoR, dbLimiteCreditoR, dbTolLimiteCreditoR, dbDebitoR, dbSaldoR, dbPedPendenteR}) e->setVisible(rede);
    for (DBEdit* e : {dbLimiteCreditoC, dbTolLimiteCreditoC, dbSaldoC, dbLimitePedidoC, dbPedPendenteC}) e->setVisible(!rede);
    // The chain distribution's tick lives on its own tab; it follows the panel when it exists.
    if (auto* distribuicao = findChild<QCheckBox*>(QStringLiteral("ckbDistribuicaoRede"))) {
        if (rede) {
            // An order that came from another one, with SEQUENCIAL_PEDIDO_ORIGEM filled, cannot
            // change its distribution here.
            distribuicao->setEnabled(MainTable && MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).IsNull());
        } else {
            // Unticked before it is disabled, because ckbDistribuicaoRedeClick ignores a disabled
            // box: in the other order, a click event raised by the untick would be dropped and the
            // tab left as it was.
            distribuicao->setChecked(false);
            distribuicao->setEnabled(false);
        }
    }
}

// Returns true when the pending value passes the limit. With atualizaItem it also notes on the
// current item the balance used, whether or not the limit was passed.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteCredito(double valorPendente, bool atualizaItem) {
    Decimal disponivel;
    bool temSaldo = false;
    const bool passou = Credito->UltrapassouLimiteCredito(pedidoCredito(), Decimal::fromDouble(valorPendente),
                                                          vUtilizaLimiteCreditoRpl.toInt() == 1, &disponivel);
    // Asked after the test, so it tells whether there was an open balance behind disponivel.
    // Without one the item is left alone and no meaningless zero is written to it.
    temSaldo = Credito->Aberto();
    // The balance an item was checked against goes with the item.
    if (atualizaItem && temSaldo) {
        if (auto* itens = findChild<Query*>(QStringLiteral("Q_Item_Pedido"))) {
            if (auto* f = itens->FindField(QStringLiteral("LIMITE_CREDITO_CLIENTE"))) {
                // The item goes into edit if needed but is not posted here; posting is left to
                // whoever is editing it. A screen without the item query or the field skips the
                // note.
                if (!itens->Editing()) itens->Edit();
                f->SetAsDecimal(disponivel);
            }
        }
    }
    return passou;
}

// Hands the rule the order's VALOR_TOTAL and the pending value as separate amounts. MainTable must
// be set: unlike pedidoCredito, this line does not test it.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimitePedido(double valorPendente) {
    return Credito->UltrapassouLimitePedido(pedidoCredito(), MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal(),
                                            Decimal::fromDouble(valorPendente));
}

// Takes the same inputs and has the same precondition as UltrapassouLimitePedido; only the rule
// called differs. Neither of the two looks at vUtilizaLimiteCreditoRpl.
bool TF_DigitacaoPedidoDetalhe::UltrapassouLimiteDia(double valorPendente) {
    return Credito->UltrapassouLimiteDia(pedidoCredito(), MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal(),
                                         Decimal::fromDouble(valorPendente));
}

// Goes to a static method, so it needs neither the credit object nor an open customer.
void TF_DigitacaoPedidoDetalhe::GravaOcorrenciaCliente(const QString& historico, double codigoCliente) {
    CreditoCliente::GravaOcorrenciaCliente(historico, codigoCliente);
}

// Asks for consent, then requires a customer, then asks again if the data were already refreshed.
// Each early return leaves the figures as they are.
void TF_DigitacaoPedidoDetalhe::btnAtualizaLimiteCreditoClick(QObject*) {
    if (MessageBox(QStringLiteral("Deseja sincronizar os dados do cliente (Informações de Crédito) de acordo com a Matriz?"),
                   kAtencaoCredito, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    if (!MainTable || MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString().trimmed().isEmpty()) {
        MessageBox(QStringLiteral("É necessário informar o cliente para poder atualizar a Situação !!"), kAdvertenciaCredito,
                   MB_ICONWARNING | MB_OK);
        // If DBEdit4 cannot take the focus, the customer agent panel gets it instead.
        if (!SetActiveControl(DBEdit4)) SetActiveControl(Panel_AgenteCliente);
        return;
    }
    // The second question comes up only after an earlier refresh. Yes clears the flag, so the load
    // below hands Abre a refresh still to be done; No keeps it, and the figures are simply read
    // again.
    if (vExecutouAtualizacaoLimiteCredCliente &&
        MessageBox(QStringLiteral("O cliente deste pedido já atualizou os dados recentemente. Deseja realmente atualizar os dados novamente?"),
                   kAtencaoCredito, MB_YESNO | MB_ICONWARNING) == IDYES)
        vExecutouAtualizacaoLimiteCredCliente = false;
    CarregaCreditoCliente();
}

void TF_DigitacaoPedidoDetalhe::B_SolicitaCreditoClick(QObject*) {
    if (!MainTable || MainTable->FieldByName(QStringLiteral("CODIGO_ENTIDADE_CLIENTE")).IsNull()) {
        MessageDlg(QStringLiteral("É Necessário Selecionar um Cliente Para Solicitar Crédito"), MsgDlgType::mtInformation, mbOK);
        SetActiveControl(DBEdit4);
        // Abort leaves the handler at once, so the request screen is not opened without a
        // customer.
        rtl::Abort();
    }
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kSolicitaLimiteCredito), this,
                         velmo::telas::SolicitaLimiteCredito{MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat(),
                                                             QStringLiteral("PD")});
}

}  // namespace orders
