#include "printing/ExecucaoDocumentos.h"

#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Transacao.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "printing/MotorNotaSaida.h"

namespace printing {

namespace {

// A document over its form's capacity: nothing of it is drawn.
struct DocumentoNaoCabe {};

}  // namespace

const char kMensagemSemSequencia[] = "A empresa %1 não tem sequência de notas cadastrada: nada foi impresso.";

void ExigeSemTransacao(platform::db::Database& db) {
    if (db.inTransaction())
        throw rtl::Exception(
            QStringLiteral("A impressão das notas não pode começar com uma transação em aberto. Nada foi impresso."));
}

void ComConfirmacao(platform::ui::DialogoImpressao* daTela, platform::print::DotMatrixPrinter& imp,
                    const std::function<void()>& corrida) {
    std::unique_ptr<platform::ui::DialogoImpressao> proprio;
    platform::ui::DialogoImpressao* dialogo = daTela;
    if (!dialogo) {
        proprio = std::make_unique<platform::ui::DialogoImpressao>();
        dialogo = proprio.get();
    }
    if (!dialogo->Execute()) return;
    imp.EscolheDestino(dialogo->Printer());
    // A file chosen in the dialog holds for this call only: the host's printer serves others too.
    rtl::ScopeExit semArquivo{[&imp] { imp.ArquivoSaida.clear(); }};
    corrida();
}

void ExecutaDocumentos(platform::db::Database& db, platform::print::DotMatrixPrinter& imp, const DocumentosExecucao& d) {
    platform::db::TransacaoADecidir fechamentos(db);
    // Sends what is on the pages and keeps their fechamentos once the printer took them.
    auto envia = [&] {
        imp.Fechar();
        fechamentos.decide(imp.Enviado());
    };
    bool primeiro = true;
    try {
        while (d.proximo()) {
            const std::size_t marca = imp.Paginas().size();
            try {
                platform::db::EmSavepoint(db, QStringLiteral("documento_impresso"), [&] {
                    if (!d.prepara()) throw DocumentoNaoCabe();
                    if (!primeiro) imp.Novapagina();
                    primeiro = false;
                    d.imprime();
                });
            } catch (...) {
                imp.DescartaPaginasDesde(marca);
                throw;
            }
            d.libera();
        }
        d.libera();
        envia();
    } catch (const DocumentoNaoCabe&) {
        d.libera();
        envia();
        platform::ui::MessageDlg(QString::fromUtf8(kMensagemLimiteItens), platform::ui::MsgDlgType::mtInformation,
                                 platform::ui::mbOK);
        rtl::Abort();
    } catch (...) {
        d.libera();
        try {
            envia();
        } catch (...) {
            // The first failure is the one to see; the fechamentos are undone with the transaction.
        }
        throw;
    }
}

}  // namespace printing
