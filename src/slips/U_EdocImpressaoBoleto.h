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

#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Form.h"
#include "slips/U_ObservacaoBoleto.h"

namespace slips {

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

private:
    int enviaApenasSeNaoExistir_ = 0;
};

// The slip number of the title, taken (and committed) as GeraNossoNumero does.
QString GeraNossoNumeroTitulo(const QVariant& sequencialTitulo);

// Whether a notice's missing-address line was already written by a service of this session.
extern bool LogNotificacaoExibido;

}  // namespace slips
