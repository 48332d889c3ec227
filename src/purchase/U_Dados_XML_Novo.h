#pragma once
// The purchase-note browser's XML import dialog: one supplier document brought into the import
// screen of its layout generation, an NF-e by its access key from the company's XML server, or
// a CT-e from an XML file or from a folder searched by access key (the file moved to a backup
// folder once its note is saved). The NF-e is refused when a purchase note has its key, when it
// is addressed to another company, or when its emitter is no registered supplier; a CT-e whose
// taker is another company is refused too. The folders are remembered in the user's settings.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "frame/C_Single_Form.h"
#include "frame/U_Telas.h"

namespace edoc {
class TClienteServidorEdoc;
}
namespace platform::db {
class Query;
}

namespace purchase {

// The settings key of the dialog's folders and its two value names.
inline constexpr char kChaveRegistroImportacaoXML[] = "Software\\Quorvane\\preferencias\\NotaEntradaImportacaoXML";

// The XML file of a folder whose name holds an access key: of the "*.xml" files of `pasta`, taken
// by name, the last whose name contains `chave`, read whole; an empty name when none matches.
struct ArquivoXmlPasta {
    QString nome;
    QByteArray xml;
};
ArquivoXmlPasta LocalizaXmlPorChave(const QString& pasta, const QString& chave);

class TF_Dados_XML_Novo : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Dados_XML_Novo(platform::ui::Form* owner = nullptr);
    ~TF_Dados_XML_Novo() override;

    platform::ui::RadioGroup *RGPTIPO, *RGTipoImportacao;
    platform::ui::Label *lblComando, *lblChaveAcesso, *lblCaminhoBackup;
    // At most 44 typed characters each; a chosen file or folder is not cut.
    platform::ui::Edit *edt_ChaveAcesso, *edtChaveAcesso, *edtCaminhoBackup;
    platform::ui::SpeedButton *b_arquivo, *btnImportacaoPasta, *btnCaminhoBackup, *B_Importa;
    platform::ui::MenuItem* Importar1;
    platform::db::Query *Q_ParametrosEDoc, *Q_ConsultaNota, *Q_CNPJDestinatario;

    QString ServerURL;
    QString delimitador;
    QVariant codEmpresa;
    bool vAtivaModoDesenvolvedor = false;
    // The last folder import: source and backup folders, the file's name and text as read.
    QString CaminhoChaveAcesso, CaminhoChaveAcessoBackup, NomeArquivoXML;
    QByteArray sXML;
    // The recipient the last loaded NF-e names (digits), compared with the company's CNPJ.
    QString CNPJDestinatario;

    // Prepares the XML server's client for the company and shows the dialog modally; a missing
    // server parameter raises its message and the dialog is not shown.
    void ImportaXML(QObject* Sender, const QVariant& CodigoEmpresa);
    void ImportaXMLIntent(const velmo::telas::ImportaXmlNotaEntrada& pedido) { ImportaXML(this, pedido.codigoEmpresa); }

    void B_ImportaClick(QObject* sender);
    void Importar1Click(QObject* sender);
    // After the import screen saved the note of a folder import: the file goes to the backup
    // folder under its name (another free name when one is there already) and, once written
    // and read back whole, leaves the source folder. Nothing in the other modes or when the
    // source file is gone. A failed write raises and leaves the source where it was.
    void moverXML();
    // The layout version: of a CT-e (CTe chosen) the cteProc's versao, read from the lines; of
    // an NF-e the text search of `retorno` ("2.00", else "3.10" then "4.00"); `atual` when none.
    QString retornaVersao(const QStringList& sfile, const QString& retorno, const QString& atual = {});
    // Opens the CT-e's import screen by its version (after the taker check).
    void inicializaDePara(const QStringList& sXML, const QString& sEspecie);
    void salvarRegistro(const QString& dir, const QString& campo);
    QString carregarRegistro(const QString& campo);
    // Folds accented and special characters, and mis-decoded UTF-8 sequences, to plain letters.
    static QString retiraCaracteres(const QString& retorno);
    // Raises the error an answer of the server reports (an answer with "EXCEPTION").
    void VerificaRespostaServidor(const QString& texto);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void rdgTipoDocumentoClick(QObject* sender);
    void RGTipoImportacaoClick(QObject* sender);
    void b_arquivoClick(QObject* sender);
    void btnImportacaoPastaClick(QObject* sender);
    void btnCaminhoBackupClick(QObject* sender);
    void edt_ChaveAcessoExit(QObject* sender);
    void edt_ChaveAcessoKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void edtCaminhoBackupExit(QObject* sender);
    void edtCaminhoBackupKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);

private:
    // Steps 1-5 of the opening: the company's server parameters checked, the client signed in.
    void preparaServidor(const QVariant& CodigoEmpresa);
    bool modoCTe() const;
    bool modoPasta() const;
    void mostraPasta(bool sim);
    void importaNFe(const QString& chave);
    void importaArquivoCTe();
    void importaPastaCTe();
    // Opens the screen `tela` on the document; false when this build has none.
    bool abreTela(const char* tela, const QString& xml, const QString& especie, const QString& chave, bool confereNFe);
    // The NF-e's checks once its screen read it: the supplier code, or a refusal (silent abort).
    long long confereNFe(const QString& chave, const QString& cnpjEmitente, const QString& cnpjDestinatario);
    QString cnpjEmpresa();
    std::unique_ptr<edoc::TClienteServidorEdoc> servidor_;
    QString grupo_, cnpj_;
    bool recusado_ = false;
};

extern platform::ui::GlobalForm<TF_Dados_XML_Novo> F_Dados_XML_Novo;

// The environment identification of the company the dialog was last opened for.
extern QString IdentificacaoAmbienteDadosXML;

void RegistraDadosXmlNovo();

}  // namespace purchase
