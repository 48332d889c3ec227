#pragma once
// The run of a document family whose documents are closed in the database as they print: one job
// on the printer, a page (or pages) per document, and one transaction for the run's closings,
// with a savepoint per document, committed only once the printer took the job (a preview closed
// unprinted commits nothing).
//
// Per document: `prepara` reads what it needs and says whether it fits its form; a document that
// does not is not drawn: the pages before it are sent and their closings committed, the message
// "A nota possui mais itens que o permitido!" shows and the run ends with a silent abort. Else
// `Novapagina` (from the second document on), `imprime` draws it and closes it. A failure inside
// a document drops that document's pages; the earlier pages are sent and committed, and the error
// passes on. The printer job must be open; the caller's transaction must not be.
#include <functional>

namespace platform::db {
class Database;
}
namespace platform::ui {
struct DialogoImpressao;
}
namespace platform::print {
class DotMatrixPrinter;
}

namespace printing {

struct DocumentosExecucao {
    // Moves to the next document of the run (the first on the first call); false when none is left.
    std::function<bool()> proximo;
    std::function<bool()> prepara;
    std::function<void()> imprime;
    // Releases what the document read (after each document and when the run ends).
    std::function<void()> libera;
};

// A company whose documents would take a form number and that has no sequence row ("%1": its code).
extern const char kMensagemSemSequencia[];

// Refuses a run inside the caller's open transaction: the run's closings commit with its job, and
// committing the caller's work with them is not the run's to decide. Raises rtl::Exception.
void ExigeSemTransacao(platform::db::Database& db);

// The print dialog a run asks before it prints (the host screen's, else one of its own): confirmed,
// `corrida` runs with the printer or file chosen there for this call only; not confirmed, nothing
// runs, so nothing is printed or written.
void ComConfirmacao(platform::ui::DialogoImpressao* daTela, platform::print::DotMatrixPrinter& impressora,
                    const std::function<void()>& corrida);

void ExecutaDocumentos(platform::db::Database& db, platform::print::DotMatrixPrinter& impressora,
                       const DocumentosExecucao& documentos);

}  // namespace printing
