#pragma once
// The slip generation service: a form used as a service object. Its callers create it, set
// its fields, call one operation and free it. This unit holds its creation state, the slip
// query, the slip number and the stored slips.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

#include "billing/U_Faturamento_Servicos.h"
#include "platform/boleto/Titulo.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Form.h"
#include "slips/U_ObservacaoBoleto.h"

namespace slips {

using billing::TOperacaoBoleto;

class TF_eDocImpressaoBoleto : public platform::ui::Form {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoBoleto(Form* owner = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    void FormCreate(QObject* sender);

    // The slip query of the run and its two design texts.
    std::unique_ptr<platform::db::Query> Q_Impressao_Boleto_Laser;
    QString sql_boleto_laser, sql_boleto_avulso;

    QVariant Empresa;
    long long ID_SERASA_PEFIN_ITEM = 0;
    int Imprimir = 1;
    int Faturamento = 0;
    int NotaDevolucao = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    FlagsObservacao Observacao;

    int EnviaBoletoApenasSeNaoExistir() const { return enviaApenasSeNaoExistir_; }
    void SetEnviaBoletoApenasSeNaoExistir(int v) { enviaApenasSeNaoExistir_ = v; }

    // Loads the laser or the stand-alone text, switches on the block of the run's origin ("A":
    // the notes under key 9, ordered by note and title; any other: the titles under key 10),
    // binds the value option and the base date and opens the query.
    void AbreConsultaBoletos(bool avulso, const QString& origem, int opcaoValor, const QDateTime& dataBase);

    // The slip number of the title at the slip query's current row. Taking it commits at once
    // (a caller's open transaction ends there and goes on in a new one); a refusal of the
    // receivables package rolls back and is raised again.
    QString GeraNossoNumero();
    bool ExisteBoletoGerado(const QVariant& sequencialTitulo);
    // The full path of a temporary file holding the title's newest stored slip; empty when it
    // has none or it cannot be written out.
    QString carregarBoleto(double SequencialTitulo);
    // Stores a new slip: a row of the stored slips and the title's typing line and PIX data, or
    // with ID_SERASA_PEFIN_ITEM set only that credit-bureau item. Both writes land together or
    // not at all; a failure is raised.
    bool GravaBoletoGerado(const QString& caminhoPdf, const QString& origem, const QString& chavePix, const QString& idTx,
                           const QString& idLocation, const QString& copiaCola, const QString& mensagemCompleta,
                           const QString& localPagamento, const QStringList& linhasInstrucao,
                           const QString& linhaDigitavel, const QString& justificativa, const rtl::Decimal& valorBoleto,
                           const QVariant& sequencialTitulo);

    // The hidden "&Impressão": the open titles of the notes under key 9, each with its slip
    // number and PIX charge, printed (Imprimir 1) or previewed title by title; titles of COM-route
    // accounts through that route. In the receivables mode the refusals are raised.
    void B_ImpressaoLaserClick(QObject* sender);
    // The billing screen's range check of (bank, account), set by the caller; none: no check.
    std::function<void(const QVariant&, const QVariant&)> AcabouFaixaNN;

    // The observation chain of this form over the slip query's current row.
    QString SubstituiObservacao(const QString& texto, int gerarPadrao, int opcaoValor);

    // ---- the run ----

    // Per title, for the approval check and the receivables screen.
    bool VDivergenciaHomologacao = false;
    // The last run's slips were stored but their file could not be opened or printed.
    bool ImpressaoFalhou = false;
    QString V_PostoAgencia, V_DadosAgenciaBoleto, V_ObservacaoBoleto;
    // The company's rows of a run and the slip component.
    std::unique_ptr<platform::db::Query> Q_Parametros, Q_ParametrosFinanceiro, Q_DadosCedente;
    platform::boleto::Titulo gbBoleto;
    // The standard duplicate report of the notes under selection key 8.
    std::unique_ptr<platform::db::Query> Q_Duplicata;
    // Q_Duplicata over the caller's duplicate text (one that ends in its WHERE clause, alias nf
    // for the outgoing note), narrowed to the notes under key 8; Q_Duplicata is left closed.
    void DuplicatasDoChamador(const QString& sql_impressao_duplicata);
    std::unique_ptr<platform::print::Relatorio> ppRpDuplicata;
    // The range warning of each new slip's account (the billing screen's check); none: no warning.
    std::function<void(const QVariant& banco, const QVariant& conta)> AvisoFaixaNossoNumero;

    // The entry of billing and the e-document panels: origin and operation from the operation
    // and the panel on the screen, value option 0, today, no justification, no rebuild.
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
    // What the clerk is told of a run that returned false: the slips kept but not shown, or not made.
    QString MotivoFalhaBoletos() const;
    // One run over the titles of the selection table (origin "A": the notes under key 9, else the
    // titles under key 10): each stored slip reused, mailed again ("N") or rebuilt (regerar),
    // every other title numbered, laid out, stored and mailed; at the end the run's PDFs merged
    // and opened or printed (never for billing). A failure is raised with
    // ImpressaoBoletoPelaTelaTituloReceber, else shown in an error box and ended by a silent
    // abort; titles before it keep their slips and notices. A title whose approved slip settings
    // changed gets no slip and makes the result false.
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                     const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
    // Opens (Visualizar) or prints the title's stored slip; false when it has none or that fails.
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    // Merges the PDFs, in list order, into "Merge.pdf" and opens or prints it by the user's mode;
    // false when anything on the way fails.
    bool ImprimeBoletosGerados(const QStringList& Boletos);

    // ---- the e-mail notice ----

    // Queues the notice of one title with the PDF (empty: its newest stored slip). True when it
    // was queued or none was due; false when the queue refused it or an address is missing.
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
        return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
    }
    // The entity's finance addresses joined by ";"; empty when it has none.
    QString RetornaEmailsEntidade(const QVariant& idEntidade);

private:
    int enviaApenasSeNaoExistir_ = 0;
    [[noreturn]] void falhaGeracao(const QString& mensagem);
    void abreParametrosGeracao();
    // The new slip of the current row; empty when its approved settings changed or when the
    // account's COM component printed it itself.
    QString constroiBoleto(const QString& origem, int opcaoValor, const QString& justificativa, bool envia,
                           bool& resultado, bool& imprime, bool* avisoHomologacao);
    QString avisaEnderecoAusente(double titulo, bool semRemetente, bool semDestinatario);
};

// The slip number of the title, taken (and committed) as GeraNossoNumero does.
QString GeraNossoNumeroTitulo(const QVariant& sequencialTitulo);

extern platform::ui::GlobalForm<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

// The report of the session's approval divergences (the receivables' report screen, which
// registers itself); none: nothing is printed.
void RegistraRelatorioDivergencia(std::function<void()> imprime);
// Hands the slip service and the document-server panel to the billing run.
void RegistraImpressaoBoleto();

// Whether a notice's missing-address line was already written by a service of this session.
extern bool LogNotificacaoExibido;

}  // namespace slips
