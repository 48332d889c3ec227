#include "invoicing/U_eDocNFeCancelamento.h"

#include <QLayout>

#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "platform/rtl/ScopeExit.h"

namespace invoicing {

using namespace platform::ui;

GlobalForm<TF_eDocNFeCancelamento> F_eDocNFeCancelamento;

namespace {

// A fresh box-transfer screen for one call, released right after it (also after an error).
template <class F>
auto comTelaDeTransferencia(Form* dono, F&& chamada) {
    auto* tela = Form::Create<TF_ExportacaoProdutosExpedidos>(dono);
    F_ExportacaoProdutosExpedidos = tela;
    const rtl::ScopeExit libera([tela] {
        F_ExportacaoProdutosExpedidos.Clear();
        tela->Free();
    });
    return chamada(*tela);
}

bool transfereCaixas(Form* dono, qint64 origem, qint64 destino) {
    return comTelaDeTransferencia(dono, [&](TF_ExportacaoProdutosExpedidos& t) {
        t.SetarPedidoOrigemDestino(origem, destino);
        return t.vFinalizadaTransferencia;
    });
}

bool desfazCaixas(Form* dono, qint64 origem, qint64 destino) {
    return comTelaDeTransferencia(dono,
                                  [&](TF_ExportacaoProdutosExpedidos& t) { return t.DesfazerTransferenciaPedidoOrigemDestino(origem, destino); });
}

}  // namespace

TF_eDocNFeCancelamento::TF_eDocNFeCancelamento(Form* AOwner, platform::db::DataSet* Q_NFeSelecionada,
                                               platform::db::DataSet* Q_ParametrosVendas, bool pTabRomaneioVisible,
                                               std::function<void(QObject*)> pProcedure)
    : TCancelamentoNota(AOwner, Q_NFeSelecionada, Q_ParametrosVendas),
      vTabRomaneioVisible(pTabRomaneioVisible),
      pProcedure_(std::move(pProcedure)) {
    setObjectName(QStringLiteral("F_eDocNFeCancelamento"));
    motivoSoComPainel_ = true;
    B_OK = ToolBar1->AddButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QStringLiteral("Confirma os dados"));
    B_Sair->setToolTip(QStringLiteral("Fecha a tela"));
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    ckbReimprime = new CheckBox(Panel_Client, QStringLiteral("ckbReimprime"), QStringLiteral("Reimprimir a Nota Fiscal"));
    ckbReimprime->hide();
    if (auto* v = qobject_cast<QBoxLayout*>(Panel_Client->layout())) v->insertWidget(v->count() - 1, ckbReimprime);
}

bool TF_eDocNFeCancelamento::transfere(qint64 origem, qint64 destino) { return transfereCaixas(this, origem, destino); }
bool TF_eDocNFeCancelamento::desfazTransferencia(qint64 origem, qint64 destino) { return desfazCaixas(this, origem, destino); }

void TF_eDocNFeCancelamento::validaReimpressao(int notaSaida) {
    // The caller's print mode is the first choice ("Formulário" of the printing panel: 1).
    ckbReimprime->setChecked(imprime == 1);
    ckbReimprime->setVisible(notaSaida == 1);
}

void TF_eDocNFeCancelamento::antesDeEntregar() {
    // The reprint choice, when offered, decides; otherwise the caller's print mode stands.
    if (!ckbReimprime->isHidden()) imprime = ckbReimprime->isChecked() ? 1 : 0;
}

void TF_eDocNFeCancelamento::entregaDados(bool confirmado) {
    vReimprime = confirmado ? imprime : 0;
    vCancelar = confirmado;
    if (pProcedure_) pProcedure_(this);
}

void TF_eDocNFeCancelamento::FormDestroy(QObject* sender) {
    TCancelamentoNota::FormDestroy(sender);
    atualizarDadosCancelamento();
    entregaDados(false);
}

void RegistraCancelamentoEDoc() {
    edoc::RegistraDialogoCancelamento([](Form* dono, platform::db::DataSet* notas, platform::db::DataSet* parametros, bool abaRomaneio,
                                         std::function<void(QObject*)> retorno) -> Form* {
        return Form::Create<TF_eDocNFeCancelamento>(dono, notas, parametros, abaRomaneio, std::move(retorno));
    });
    edoc::TransferenciaExpedicao().transferir = [](Form* dono, qint64 origem, qint64 destino) {
        return transfereCaixas(dono, origem, destino);
    };
    edoc::TransferenciaExpedicao().desfazer = [](Form* dono, qint64 origem, qint64 destino) {
        return desfazCaixas(dono, origem, destino);
    };
}

}  // namespace invoicing
