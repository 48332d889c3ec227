// What the in-process panel gives the printing panel of companies without NF-e (the routines
// both panels share are in U_eDoc_ImpressaoLayout): its selection ticked again, its load tab and
// its cancellation run; and the access-key copy of the note.
#include <QApplication>
#include <QClipboard>

#include "edoc/U_eDoc_ImpressaoLayout.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "platform/db/DataSet.h"

namespace edoc {

using platform::db::Query;

namespace {

class CancelamentoImpressaoNativo : public CancelamentoImpressaoEDoc {
public:
    explicit CancelamentoImpressaoNativo(TF_eDoc_Nativo& p) : c_(p) {}
    void verificaSelecao(Query& selecao) override { c_.verificaSelecaoCancelamento(selecao); }
    bool cancela(Query*& selecao, int imprime) override {
        c_.imprime = imprime;
        c_.vJustificativaCancelamento.clear();
        c_.vCancelar = false;
        bool confirmado = false;
        c_.mostraDialogo([&] {
            c_.gerenciaCancelamento(*selecao);
            confirmado = c_.vCancelar;
        });
        return confirmado;
    }

private:
    CancelamentoEDoc c_;
};

}  // namespace

ImpressaoLayoutPainel TF_eDoc_Nativo::painelImpressaoLayout() {
    return {this, this, Q_NFeSelecionada, Q_UsuarioPreferencias, Q_NotaFiscal, Q_ItemNota, ppQ_Reports, &CurrentReport,
            [this](Query& selecao) { EnvioNFe(*this).remarcarNotas(selecao); }, TabSheetRomaneio};
}

std::unique_ptr<CancelamentoImpressaoEDoc> TF_eDoc_Nativo::cancelamentoImpressao() {
    return std::make_unique<CancelamentoImpressaoNativo>(*this);
}

// The cancellation of a printed note is the no-NF-e road of the cancellation run.
void TF_eDoc_Nativo::cancelarNotaImpressa(long long id_nota) { CancelamentoEDoc(*this).cancelarNotaSemNFe(id_nota); }

void TF_eDoc_Nativo::CopiarChaveAcesso1Click(QObject*) {
    if (Q_NFe->Active() && !Q_NFe->IsEmpty())
        QApplication::clipboard()->setText(Q_NFe->FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
}

}  // namespace edoc
