// Closing and reopening an order on the order detail, its situation and colour, what the
// situation locks, and the rules of the child orders of a chain distribution.
#include <QCheckBox>
#include <QLayout>

#include <functional>

#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "orders/U_CieloCheckout_Servico.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheBoletim.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_Fechamento_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace orders {

using namespace platform::ui;
using platform::db::Query;
using platform::db::Sql;

namespace fechamentopedido {

platform::db::Database& banco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The controls the situation locked carry this mark, so unlocking gives back exactly those and
// display fields stay read-only.
constexpr int MarcaSituacao = 4140;

// The flag is inverted on the way: true locks, false enables.
void travaTela(QWidget* tela, bool trava) { velmo::HabilitaControlesMarcados(tela, !trava, MarcaSituacao); }

struct Cor {
    const char* situacao;
    int r, g, b;
};
// The names are matched by exact text after UTF-8 decoding, so accents and capitals must equal
// what SITUACAO_PED holds.
constexpr Cor Cores[] = {{"Pendente", 30, 144, 255},  {"Incompleto", 255, 0, 0}, {"Em Expedição", 60, 179, 113},
                         {"Expedido", 0, 128, 0},     {"Aprovado", 0, 0, 255},   {"Cancelado", 140, 0, 140},
                         {"Faturado", 128, 128, 128}, {"Reprovado", 255, 111, 40}};

}  // namespace fechamentopedido

// Must run before atualizaSituacao, which uses Q_BuscaSituacao without testing it. The query and
// the button get parents here, so Qt deletes them with the screen.
void TF_DigitacaoPedidoDetalhe::CriaFechamento() {
    Q_BuscaSituacao = new Query(this);
    Q_BuscaSituacao->setObjectName(QStringLiteral("Q_BuscaSituacao"));
    Q_BuscaSituacao->SetSql(QString::fromUtf8(Q_BuscaSituacao_SQL));
    B_FecharPedido->OnClick = [this](QObject* s) { B_FecharPedidoClick(s); };
    txtSituacaoPedido->setFocusPolicy(Qt::NoFocus);
    QFont fonte = txtSituacaoPedido->font();
    fonte.setBold(true);
    fonte.setPixelSize(21);
    txtSituacaoPedido->setFont(fonte);
    txtSituacaoPedido->setMinimumHeight(30);
    // The starting colour is the one of "Pendente" and holds until a known situation replaces it.
    corSituacao_ = QColor(30, 144, 255);
    txtSituacaoPedido->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(corSituacao_.name()));
    btnSituacaoPagamento = new SpeedButton(pnlSituacaoPagamento, QStringLiteral("btnSituacaoPagamento"), QStringLiteral("..."));
    btnSituacaoPagamento->setToolTip(QStringLiteral("Consultar Histórico das Transações de Pagamento"));
    // The panel must already have a layout at this point, since it is used without a test.
    pnlSituacaoPagamento->layout()->addWidget(btnSituacaoPagamento);
    btnSituacaoPagamento->OnClick = [this](QObject* s) { btnSituacaoPagamentoClick(s); };
}

// ---------------------------------------------------------------------------------------------
// Card payment link

void TF_DigitacaoPedidoDetalhe::GeraSuperLinkCartao() {
    // Creates the payment link only for a charge kind of type "CT" with integration type 1 and
    // returns quietly for the others. A failure is thrown, and as the callers run this before
    // FechaPedido, the order then stays open.
    auto& m = *MainTable;
    // The checkout reads the order on its own connection: it must find it committed.
    if (m.Editing()) {
        Grava();
        // Edit mode is restored because FechaPedido, which runs next, does its work only while the
        // table is being edited.
        m.Edit();
    }
    Sql s(Q_EspecieCobrancaPedido_SQL, {{"ID_ESPECIE_COBRANCA", m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value()}});
    auto& especie = s.Open();
    if (especie.IsEmpty() || especie.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CT") ||
        especie.FieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).AsInteger() != 1)
        return;
    // Stays null as long as nothing fails. The test below is for null and not for empty, so an
    // empty but non-null message still counts as a failure.
    QString erro;
    try {
        std::unique_ptr<TCieloCheckout> checkout = CriaCieloCheckout();
        if (!checkout) throw rtl::Exception(QStringLiteral("Cliente do Checkout Cielo não disponível."));
        QString resposta;
        const QString resultado = checkout->CriarLinkPagamento(m.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsString(), resposta);
        // Anything other than "OK" is itself the error text, and it takes the same path as a
        // thrown failure.
        if (resultado != QLatin1String("OK")) throw rtl::Exception(resultado);
    } catch (const std::exception& e) {
        erro = ExceptionMessage(e);
    }
    if (!erro.isNull()) throw rtl::Exception(QStringLiteral("Erro ao comunicar com a Cielo \r") + erro);
}

void TF_DigitacaoPedidoDetalhe::btnSituacaoPagamentoClick(QObject*) {
    ScreenRegistry::Open(QString::fromLatin1(velmo::telas::kHistoricoTransacaoPagamento), this,
                         velmo::telas::HistoricoTransacaoPagamento{MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()});
}

// ---------------------------------------------------------------------------------------------
// Situation

void TF_DigitacaoPedidoDetalhe::atualizaSituacao() {
    // The steps below depend on their order: the situation is read again and copied into the table
    // first, because the colour and the locks are then worked out from the table's fields.
    if (!MainTable || !MainTable->Active()) return;
    Q_BuscaSituacao->Close();
    Q_BuscaSituacao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    Q_BuscaSituacao->Open();
    // The fields can be set only in edit mode. While browsing they keep their loaded values, and
    // the colour and locks follow those.
    if (MainTable->Editing() && !Q_BuscaSituacao->IsEmpty())
        for (const char* c : {"SITUACAO_PED", "CONDICAO_PEDIDO"})
            MainTable->FieldByName(QString::fromLatin1(c)).SetValue(Q_BuscaSituacao->FieldByName(QString::fromLatin1(c)).Value());
    atualizaCorSituacaoPedido();
    AplicaSituacaoPedido();
}

// A situation that is not in the colour table leaves the previous colour in place.
void TF_DigitacaoPedidoDetalhe::atualizaCorSituacaoPedido() {
    if (!MainTable || !MainTable->Active()) return;
    const QString situacao = campo("SITUACAO_PED");
    for (const auto& c : fechamentopedido::Cores)
        if (situacao == QString::fromUtf8(c.situacao)) corSituacao_ = QColor(c.r, c.g, c.b);
    txtSituacaoPedido->setStyleSheet(QStringLiteral("color: white; background-color: %1;").arg(corSituacao_.name()));
}

// Asks about the origin order, not about this one. An order without an origin is answered with
// false before any query runs.
bool TF_DigitacaoPedidoDetalhe::PedidoFilhoDistribuicaoRede() {
    if (!MainTable || campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty()) return false;
    return Sql(Q_PedidoFilhoDistribuicao_SQL,
                                     {{"SEQUENCIAL_PEDIDO_ORIGEM", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM")).Value()}})
               .Value()
               .toInt() == 1;
}

// True needs both an origin order and no row from Q_NotaAutorizada_SQL for this order; an order
// without an origin gets false.
bool TF_DigitacaoPedidoDetalhe::PermiteAlterarPedidoCliente() {
    if (!MainTable || campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty()) return false;
    return Sql(Q_NotaAutorizada_SQL, {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}})
        .Open()
        .IsEmpty();
}

// Must come after the general lock, because it gives the four memos back to a child order even
// when that order is closed.
void TF_DigitacaoPedidoDetalhe::HabilitaObservacoesPedidoFilho() {
    if (!PedidoFilhoDistribuicaoRede()) return;
    for (DBMemo* m : {memoObservacaoPedido, memoObservacaoExpedicao, memoObservacaoCorpoNota, memoObservacaoFaturamento}) {
        m->setEnabled(true);
        m->setReadOnly(false);
    }
}

// Works out the closing controls from the table's fields alone, without a query of its own for the
// situation. The negotiated quantity applies only to an order without an origin, and only while
// the order browser exists with its option on.
void TF_DigitacaoPedidoDetalhe::AtualizaEstadoFechamento() {
    if (!MainTable || !MainTable->Active()) return;
    const bool filho = !campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty();
    const bool mix = !filho && F_DigitacaoPedido.Assigned() && F_DigitacaoPedido->vExibirQtdeNegociadaMixProduto;
    const bool fechado = MainTable->FieldByName(QStringLiteral("FECHADO")).AsInteger() == 1;
    gbQtdeNegociadaMixProduto->setVisible(mix);
    // Without the negotiated quantity there is nothing to demand, so the flag is true. With it, a
    // planned quantity of 0 gives false and 5 gives true.
    QuantidadePrevista_OK = !mix || MainTable->FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsDecimal().sign() > 0;
    if (mix) {
        btnCalcular->setEnabled(!fechado && itensDoPedido() > 0);
        edtQuantidadePrevista->setReadOnly(fechado);
        SetColor(edtQuantidadePrevista, fechado ? clBtnFace() : clWindow());
    }
    // The caption also serves as state: B_FecharPedidoClick, ValidaFecharAutomatico and
    // PerguntaFecharPedido compare it, ampersand included, to tell an open order from a closed
    // one. Changing the text here means changing those comparisons too.
    B_FecharPedido->setText(fechado ? QStringLiteral("&Reabrir") : QStringLiteral("&Fechar"));
}

// Sets the locks in layers, where a later step overrides an earlier one: first the general lock or
// unlock, then the charge kind, the child order's rules, its memos and last the chain
// distribution. Moving a step changes which rule wins.
void TF_DigitacaoPedidoDetalhe::AplicaSituacaoPedido() {
    if (!MainTable || !MainTable->Active() || !F_DigitacaoPedido.Assigned()) return;
    auto& m = *MainTable;
    try {
        const QString condicao = campo("CONDICAO_PEDIDO");
        const bool fechado = m.FieldByName(QStringLiteral("FECHADO")).AsInteger() == 1;
        const bool filho = !campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty();
        const bool distribuicao = m.FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger() == 1;
        // Being open is not enough: an invoiced, cancelled or reinvoiced order is not editable
        // even with FECHADO at 0.
        const bool editavel = !fechado && condicao != QLatin1String("FATURADO") && condicao != QLatin1String("CANCELADO") &&
                              m.FieldByName(QStringLiteral("PEDIDO_REFATURADO")).AsInteger() != 1;
        if (editavel) {
            B_FecharPedido->setText(QStringLiteral("&Fechar"));
            // A child order is not unlocked here; it gets only the exceptions made further down.
            if (!filho) fechamentopedido::travaTela(Panel_Client, false);
            // The check box is looked up by name and may be absent. It is offered to an order
            // without an origin whose customer has a CGC_MATRIZ; while the customer query is
            // closed, that condition is not applied.
            if (auto* rede = findChild<QCheckBox*>(QStringLiteral("ckbDistribuicaoRede")))
                rede->setEnabled(!filho && (!Q_Cliente->Active() || !Q_Cliente->FieldByName(QStringLiteral("CGC_MATRIZ")).AsString().trimmed().isEmpty()));
            // The section can be changed only on a new order, and the price table only while the
            // order has no items.
            const bool novo = novoPedido();
            DBEdit9->setEnabled(novo);
            b_secao->setEnabled(novo);
            SetColor(DBEdit9, novo ? clWindow() : clMenu());
            const bool semItens = itensDoPedido() == 0;
            DBEdit5->setEnabled(semItens);
            B_TabelaPreco->setEnabled(semItens);
            SetColor(DBEdit5, semItens ? clWindow() : clMenu());
            HabilitaCondicaoPagamento();
        } else {
            if (fechado) {
                B_FecharPedido->setText(QStringLiteral("&Reabrir"));
                fechamentopedido::travaTela(Panel_Client, true);
                // The panel's lock takes in its children, so the items grid and the payment
                // history are enabled again after it and not before.
                cxGridItens->setEnabled(true);
                btnSituacaoPagamento->setEnabled(true);
            }
            B_Sair->setEnabled(true);
            // An invoiced order can never be reopened from here. A cancelled one can only if it is
            // a chain distribution: "CANCELADO" with DISTRIBUICAO_REDE 1 leaves the button
            // enabled, with 0 it is disabled.
            B_FecharPedido->setEnabled(!((condicao == QLatin1String("CANCELADO") && !distribuicao) || condicao == QLatin1String("FATURADO")));
            // Starts as false and becomes true only when the query below finds a row. In that case
            // the order's note memo and the save button are given back although the rest stays
            // locked.
            exibeMensagem = false;
            if (!Sql(Q_NotaEmDigitacao_SQL, {{"SEQUENCIAL_PEDIDO", m.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}})
                     .Open()
                     .IsEmpty()) {
                memoObservacaoPedido->setEnabled(true);
                memoObservacaoPedido->setReadOnly(false);
                B_Grava->setEnabled(true);
                exibeMensagem = true;
            }
            // Called by hand because no scroll happened, yet the item controls must follow the new
            // locks.
            if (Q_Item_Pedido->Active()) Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
        }
        // The allowed kinds are looked up only for an open order that already has a charge kind.
        // The field is then free if the query does not answer 1, the order has no origin and the
        // sales parameter is 0.
        if (!m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull() && !fechado) {
            especie_pagamento_cliente =
                Sql(Q_EspeciesPermitidas_SQL,
                                          {{"CODIGO_CLIENTE", m.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()},
                                           {"SEQUENCIAL_CONDICAO_PAGAMENTO", m.FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).Value()}})
                    .Value()
                    .toInt();
            const bool livre = especie_pagamento_cliente != 1 && !filho &&
                               ParametroVenda("BUSCA_ESPECIE_COBRANCA_VENDA") == 0;
            DBEdit11->setEnabled(livre);
            B_EspeciePagamento->setEnabled(livre);
            SetColor(DBEdit11, livre ? clWindow() : clMenu());
        }
        // A child order is not closed or reopened by its own button. Its delivery date stays
        // editable until it is invoiced.
        if (filho) {
            B_FecharPedido->setEnabled(false);
            if (condicao != QLatin1String("FATURADO")) {
                // The box must mirror the date, because FechaPedido clears DATA_ENTREGA when it
                // finds the box unchecked.
                CheckBox1->setChecked(!m.FieldByName(QStringLiteral("DATA_ENTREGA")).IsNull());
                velmo::HabilitaControles(pnlDataEntrega, true);
            }
        }
        HabilitaObservacoesPedidoFilho();
        AplicaSituacaoDistribuicaoRede(editavel);
    } catch (const rtl::EAbort&) {
        // An abort is a deliberate silent stop, so it goes on to the caller without locking the
        // screen or showing an error.
        throw;
    } catch (const std::exception& e) {
        // A closed order must not stay half editable: everything is locked but the way out.
        fechamentopedido::travaTela(Panel_Client, true);
        for (SpeedButton* b : {B_Novo, B_Grava, B_FecharPedido}) b->setEnabled(false);
        B_Sair->setEnabled(true);
        // The error is shown and not thrown again, so the caller carries on with the screen
        // locked.
        Application::Instance().HandleException(this, e);
    }
}

// ---------------------------------------------------------------------------------------------
// Closing

void TF_DigitacaoPedidoDetalhe::B_FecharPedidoClick(QObject* sender) {
    // One button does both jobs, and its caption decides which.
    if (B_FecharPedido->text() == QLatin1String("&Fechar")) {
        FechandoPedido = true;
        try {
            // The order of the three matters: the minimum is checked before a payment link is
            // created, and the link must exist before the order is closed. A failure in either
            // leaves the order open.
            ValidaPedidoMinimoEspecie();
            GeraSuperLinkCartao();
            FechaPedido();
        } catch (...) {
            // The flag is cleared on the failing path as well; otherwise the screen would go on
            // behaving as if a closing were under way.
            FechandoPedido = false;
            throw;
        }
        FechandoPedido = false;
        // The messages and the leaving of the screen belong to a closing that succeeded and came
        // from the button itself. A call with another sender only closes the order.
        if (MainTable->FieldByName(QStringLiteral("FECHADO")).AsInteger() == 1 && sender == B_FecharPedido) {
            if (MainTable->FieldByName(QStringLiteral("DISTRIBUICAO_REDE")).AsInteger() == 1) {
                // Read again because the closing may have changed the situation in the database,
                // while the table still holds the earlier value.
                Q_BuscaSituacao->Close();
                Q_BuscaSituacao->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
                Q_BuscaSituacao->Open();
                const QString situacao = Q_BuscaSituacao->FieldByName(QStringLiteral("SITUACAO_PED")).AsString();
                if (situacao == QLatin1String("Pendente"))
                    MessageDlg(QStringLiteral("Atenção! Para gerar a Distribuição o pedido precisa primeiro ser Aprovado, sendo que no momento da "
                                              "aprovação a distribuição será gerada automativamente!"),
                               MsgDlgType::mtWarning, mbOK);
                else if (situacao == QLatin1String("Cancelado"))
                    MessageDlg(QStringLiteral("Atenção! A Distribuição Rede foi gerada com sucesso! Este pedido será cancelado."),
                               MsgDlgType::mtInformation, mbOK);
            }
            // The screen is only marked to close here, so that the shared steps at the end still
            // run on a live screen.
            fecharTela_ = true;
        }
    } else {
        const bool editando = MainTable->Editing();
        ReabrePedido();
        // Browsing, the reopening only turns the caption back.
        if (!editando) return;
    }
    // Runs first because it sets the caption again from FECHADO, and the price button below reads
    // that caption.
    AtualizaEstadoFechamento();
    if (Q_Item_Pedido->Active()) Q_Item_PedidoAfterScroll(*Q_Item_Pedido);
    btnLiberarPrecoVenda->setEnabled(B_FecharPedido->text() == QLatin1String("&Fechar") && campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty());
    atualizaSituacao();
    dblkModalidadeFreteCloseUp(dblkModalidadeFrete);
    if (FEdicaoDoRomaneio) B_Novo->setEnabled(false);
    if (fecharTela_) {
        // Cleared before closing, so that the request is served once. With saindo_ set the screen
        // is already on its way out and is not closed a second time.
        fecharTela_ = false;
        if (!saindo_) Close();
    }
}

void TF_DigitacaoPedidoDetalhe::FechaPedido() {
    // All the work happens in edit mode; while browsing, only the grid's exit handler and the
    // message flag are touched. The refusals come before the closing procedure and rely on Recusa
    // leaving the method.
    auto& m = *MainTable;
    auto* browser = F_DigitacaoPedido.get();
    // The exit handler is called directly, since the focus may still be in the distribution grid
    // when the closing starts.
    cxGridDistribuicaoRedeExit(cxGridDistribuicaoRede);
    if (m.Editing()) {
        if (!CheckBox1->isChecked()) m.FieldByName(QStringLiteral("DATA_ENTREGA")).Clear();
        // Saved first because the closing procedure works on the stored order, not on the screen's
        // fields. Data saved here remains saved even if a check below refuses the closing.
        Grava();
        m.Edit();
        if (tabRemessaContaOrdem->TabVisible() && m.FieldByName(QStringLiteral("CODIGO_CLIENTE_REMESSA")).AsFloat() <= 0)
            Recusa(QStringLiteral("Atenção! É necessário informar o Cliente na aba Remessa por Conta e Ordem. Por favor verifique."),
                                     MsgDlgType::mtWarning);
        // A closed or empty item list is read once more before the order is refused for having no
        // items.
        if (!Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty()) ReabreItensPedido();
        if (Q_Item_Pedido->IsEmpty())
            Recusa(QStringLiteral("Atenção! É Necessário informar os itens do pedido."), MsgDlgType::mtWarning);
        // The total is a column repeated on the item rows and is read from the current one, so the
        // list must not be empty here.
        const rtl::Decimal totalItens = Q_Item_Pedido->FieldByName(QStringLiteral("TOTAL_QUANTIDADE_ITEM")).AsDecimal();
        const bool mix = browser && browser->vExibirQtdeNegociadaMixProduto;
        // A planned 100 against a total of 80 is refused; a total equal to or above the plan
        // passes.
        if (mix && m.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).AsDecimal() > totalItens)
            Recusa(QStringLiteral("Atenção! O Total de itens do Pedido não atingiu a quantidade Prevista! Ajuste a Quantidade "
                                                    "Prevista para realizar o Fechamento do Pedido!"),
                                     MsgDlgType::mtError);
        const bool encomenda = vProducaoSobEncomenda && Q_Item_Pedido->FieldByName(QStringLiteral("TOTAL_PRODUTO_ENCOMENDA")).AsDecimal().sign() > 0;
        const long long pedido = m.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value().toLongLong();
        std::function<void()> boletim;
        // isVisibleTo tells whether the group would be seen within this screen, even if the screen
        // itself is not showing. When it is hidden the function stays empty and is skipped. The
        // order number is captured by value.
        if (gbAdicionaItensBO->isVisibleTo(this)) boletim = [pedido] { BoletimPendenteAoFechar(pedido); };
        // The close commits by itself, the bulletin's pending row with it, and a caller's pending
        // work becomes permanent with them.
        platform::db::ConfirmaComOTrabalhoDoChamador(fechamentopedido::banco(), [&] {
            Sql(Bloco_FechaPedido_SQL, {{"SEQUENCIAL_PEDIDO", pedido}, {"SITUACAO_PRODUCAO", encomenda ? QStringLiteral("PL") : QStringLiteral("ES")}})
                .Exec();
            if (boletim) boletim();
        });
        // After the closing, the plan takes the quantity really reached. Halves go to the even
        // number: 12.5 becomes 12 and 13.5 becomes 14.
        if (mix) m.FieldByName(QStringLiteral("QUANTIDADE_PREVISTA")).SetAsDecimal(totalItens.roundHalfEven(0));
        Grava();
        m.Edit();
        // Set by hand after the save, so that B_FecharPedidoClick and AtualizaEstadoFechamento see
        // a closed order without reading it again.
        m.FieldByName(QStringLiteral("FECHADO")).SetValue(1);
        btnCalcular->setEnabled(false);
        B_FecharPedido->setText(QStringLiteral("&Reabrir"));
    }
    exibeMensagem = false;
}

// Closes without asking an open order that already has a load number above 0. The number comes
// from the stored order, not from the field on the screen.
void TF_DigitacaoPedidoDetalhe::ValidaFecharAutomatico() {
    if (!MainTable || !MainTable->Active()) return;
    Sql s(Q_SituacaoGravada_SQL, {{"SEQUENCIAL_PEDIDO", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}});
    auto& q = s.Open();
    if (q.IsEmpty() || B_FecharPedido->text() != QLatin1String("&Fechar") || q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat() <= 0)
        return;
    // Edit mode is needed because FechaPedido would otherwise do nothing. Going through the
    // button's click also brings the checks and the payment link with it.
    if (!MainTable->Editing()) MainTable->Edit();
    B_FecharPedido->Click();
}

// Runs after ValidaFecharAutomatico in B_NovoClick: if that one closed the order, the caption has
// changed and no question is asked. The steps are called directly and not through the button, so
// the screen is not marked to close and can receive the new order.
void TF_DigitacaoPedidoDetalhe::PerguntaFecharPedido() {
    // Only an open order that no load carries is offered the closing.
    if (!MainTable || B_FecharPedido->text() != QLatin1String("&Fechar") || !MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).IsNull())
        return;
    if (MessageDlg(QStringLiteral("Fechar o pedido?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    GeraSuperLinkCartao();
    FechaPedido();
}

// Finishes the current order before starting another: checks, automatic closing, the question, and
// only then the base class's new record. An exception in any of these steps prevents the new
// record.
void TF_DigitacaoPedidoDetalhe::B_NovoClick(QObject* sender) {
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_representante, DBEdit4, B_Cliente}) w->setEnabled(true);
    GravandoPedido = true;
    try {
        ValidaPedidoMinimoEspecie();
        ValidaPedidoClienteObrigatorio();
        if (F_DigitacaoPedido.Assigned()) F_DigitacaoPedido->altera = false;
        QWidget* foco = vFiltro_digitacao_pedido == QLatin1String("R") ? static_cast<QWidget*>(DBEdit1) : static_cast<QWidget*>(dbEquipeVenda);
        // The focus moves only to a field that is enabled and visible within the screen; otherwise
        // it stays where it is.
        if (foco->isEnabled() && foco->isVisibleTo(this)) SetActiveControl(foco);
        // 1 when the current order has no items, 0 when it has some. It applies during the steps
        // below and goes back to 1 once the new record exists.
        realiza_consulta = !Q_Item_Pedido->Active() || Q_Item_Pedido->IsEmpty() ? 1 : 0;
        AtualizaEstadoFechamento();
        ValidaFecharAutomatico();
        PerguntaFecharPedido();
        TF_DetailGrid5::B_NovoClick(sender);
    } catch (...) {
        GravandoPedido = false;
        throw;
    }
    realiza_consulta = 1;
    GravandoPedido = false;
    if (F_DigitacaoPedido.Assigned()) {
        // Marked as new only after the base class succeeded, so a refused attempt leaves the
        // browser's novo flag unchanged.
        F_DigitacaoPedido->novo = true;
        F_DigitacaoPedido->altera = false;
    }
    vExecutouAtualizacaoLimiteCredCliente = false;
}

// ---------------------------------------------------------------------------------------------
// Reopening

void TF_DigitacaoPedidoDetalhe::ReabrePedido() {
    // In edit mode every refusal is tested before the procedure runs, so a refused reopening
    // changes nothing in the database. The tests cover the child orders, the user's permission,
    // the card payment, a transfer and a sealed load.
    auto& m = *MainTable;
    if (m.Editing()) {
        const QVariant pedido = m.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
        const QString numero = campo("NUMERO_PEDIDO");
        const QString inicio = QStringLiteral("Atenção! Este pedido possui Distribuição de Rede e o pedido filho ");
        {
            Sql s(Q_FilhoEmRomaneio_SQL, {{"SEQUENCIAL_PEDIDO", pedido}});
            auto& q = s.Open();
            if (!q.IsEmpty())
                Recusa(inicio + QLatin1Char('"') + q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString() +
                                             QStringLiteral("\" está adicionado ao romaneio ") +
                                             q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString() +
                                             QStringLiteral(". Remova o pedido filho da carga para que seja possível reabrir o pedido principal."),
                                         MsgDlgType::mtWarning);
        }
        {
            Sql s(Q_FilhoMovido_SQL, {{"SEQUENCIAL_PEDIDO", pedido}});
            auto& q = s.Open();
            if (!q.IsEmpty())
                Recusa(inicio + QLatin1Char('"') + q.FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString() +
                                             QStringLiteral("\" foi movido da Empresa ") + q.FieldByName(QStringLiteral("CODIGO_EMPRESA_MOVIDO")).AsString() +
                                             QStringLiteral(" para a empresa ") + q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString() +
                                             QStringLiteral(". Desfaça a movimentação inicial para que seja possível reabri-lo."),
                                         MsgDlgType::mtWarning);
        }
        if (Sql(Q_PermiteReabrir_SQL, {}).Value().toInt() != 1)
            Recusa(QStringLiteral("Atenção! Usuário sem permissão para Reabrir pedido. Verifique!"), MsgDlgType::mtWarning);
        // Both conditions are needed: a card order whose CARTAO_SITUACAO is still empty can be
        // reopened.
        if (Sql(Q_EspecieCobrancaPedido_SQL, {{"ID_ESPECIE_COBRANCA", m.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value()}})
                    .Text() == QLatin1String("CT") &&
            !campo("CARTAO_SITUACAO").isEmpty())
            Recusa(QStringLiteral("Operação não permitida! Não é permitido Reabrir e/ou Alterar um Pedido que possui Pagamento por "
                                                    "meio de Cartão de Crédito, porque já foi enviado Requisição de Pré-Autorização para a "
                                                    "Operadora do Cartão!"),
                                     MsgDlgType::mtError);
        if (!Sql(Q_OrdemTransferencia_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Open().IsEmpty())
            Recusa(QStringLiteral("Operação não permitida! O Pedido ") + numero +
                                         QStringLiteral(" é proveniente de uma transferência e não pode ser alterado nesta tela."),
                                     MsgDlgType::mtError);
        if (!Sql(Q_RomaneioLacrado_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Open().IsEmpty())
            Recusa(QStringLiteral("Operação não permitida! O Pedido ") + numero +
                                         QStringLiteral(" já teve seu romaneio encerrado ao receber o lacre."),
                                     MsgDlgType::mtError);
        // Asked before the reopening, because the answer is a parameter of the procedure and also
        // decides the unlocking afterwards.
        const bool pai = PossuiPedidosDistribuidos();
        // The reopening commits by itself, and a caller's pending work with it.
        platform::db::ConfirmaComOTrabalhoDoChamador(fechamentopedido::banco(), [&] {
            Sql(Bloco_ReabrePedido_SQL, {{"SEQUENCIAL_PEDIDO", pedido}, {"DISTRIBUICAO", pai ? 1 : 0}}).Exec();
        });
        m.FieldByName(QStringLiteral("FECHADO")).SetValue(0);
        // An order with distributed children gets no unlocking and no revalidation here. Of the
        // others, one without an origin gets its whole panel back, while a child gets only the
        // delivery date.
        if (!pai) {
            if (campo("SEQUENCIAL_PEDIDO_ORIGEM").isEmpty()) {
                // This gives back only the controls that the situation had locked, so the grid and
                // Panel2 are enabled explicitly.
                fechamentopedido::travaTela(Panel_Client, false);
                cxGridItens->setEnabled(true);
                Panel2->setEnabled(true);
            } else {
                velmo::HabilitaControles(pnlDataEntrega, true);
            }
            Sql(Upd_RevalidarPedido_SQL, {{"SEQUENCIAL_PEDIDO", pedido}}).Exec();
            if (!m.Editing()) m.Edit();
        }
        btnCalcular->setEnabled(false);
    }
    B_FecharPedido->setText(QStringLiteral("&Fechar"));
    exibeMensagem = true;
}

}  // namespace orders
