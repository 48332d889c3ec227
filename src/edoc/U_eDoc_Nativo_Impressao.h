#pragma once
// Printing and preview of the in-process panel's documents by the visible tab. Issued documents
// (authorised, or sent in a contingency) print through the fiscal kit on the chosen printer, or,
// when the company prints as PDF, are exported, merged into one file and handed to the system's
// printing program; service notes print and download through the document server. Preview merges
// the documents' PDF files into one file and opens it; documents that are not issued go to the
// conference report. A supplier's document imported by the purchase-note screen is exported,
// printed or shown from its stored XML.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Query;
}
namespace platform::print {
class Relatorio;
}

namespace edoc {

class TF_eDoc_Nativo;
class TPainelEDoc;

struct GanchosImpressaoEDoc {
    // The CT-e conference report of the CT-e under key 5 (manual false) or of the manual CT-e
    // under key 25 (true), shown on screen.
    std::function<void(TF_eDoc_Nativo&, bool manual)> ConferenciaCTe;
};
GanchosImpressaoEDoc& GanchosImpressao();

// A file name in the temporary folder for merged PDFs: the prefix, the current time as
// ddmmyyyyhhmmss, and "-2", "-3" ... when a file of that name already exists, so that two
// merges in one second keep both files.
QString NomeArquivoJuncao(const QString& prefixo);

// The result message of a print run, the documents not printed named by number.
void MensagemImpressao(bool impresso, const QStringList& naoImpressos);
// The conference report of the notes under key 5 when the last selected note is cancelled
// and marked with the stamp: printed, titled "Documento", " ", "Cancelado".
void ImprimeConferenciaCancelada(platform::print::Relatorio& relatorio, platform::db::Query& conferencia, platform::db::Query& selecao);
// The conference report of the notes under key 5 on the screen, titled by the last selected
// note; refuses a cancelled note without the stamp. `habilita` turns the toolbar on or off
// around it. False when key 5 holds no note.
bool PreviewConferenciaDanfe(platform::print::Relatorio& relatorio, platform::db::Query& conferencia, platform::db::Query& selecao,
                             const std::function<void(bool)>& habilita);
// A supplier's stored XML (by access key) saved to the file the user picks, with its line in
// the panel's log; a key not stored is told of in red.
void SalvarXMLDFe(TPainelEDoc& painel, const QString& chave);

class ImpressaoEDoc {
public:
    explicit ImpressaoEDoc(TF_eDoc_Nativo& painel);

    void imprimeFacade();
    void previewFacade();
    void previewNFe();
    void previewNFSe();
    void previewCTe();
    void gerenciarDocumentoImportado();

    // The service note's PDF from the document server: its address asked at "nfse/imprime" with
    // the login cookie, then downloaded (only from the server's own host) to the temporary folder
    // as the note's number + ".pdf". Raises the server's refusal or the download's failure.
    QString baixarPdfNFSe(platform::db::Query& nota);
    // The service note printed by the document server on its printer.
    void imprimirNFSeServidor(platform::db::Query& nota);
    // The login cookie of the document server's interface, from the company's parameters.
    QString cookieServidor();

    // The files produced by the last preview or print.
    QStringList arquivos;

private:
    TF_eDoc_Nativo& p_;
    // The DANFE (or DANFCE) of a note exported as temporary folder + key + ".pdf".
    QString exportaDanfe(const QString& xml, const QString& chave, long long codigoEmpresa);
    void conferenciaImpressao(platform::db::Query& selecao);
    bool conferenciaPreview(platform::db::Query& selecao);
    QString modeloDanfe();
    QString urlServidor(const QString& caminho, const QList<QPair<QString, QString>>& campos);
    // The service note's fields of every "nfse/imprime" request.
    QList<QPair<QString, QString>> camposNFSe(platform::db::Query& nota);
};

// Fills the panel's print, preview and imported-document hooks; called at the library's start-up.
void RegistraImpressaoNativo();

}  // namespace edoc
