#pragma once
// The bank slip of one receivable title: what the slip shows, its bar code and typing line
// (computed from the properties, never stored) and its PDF and printed layout. One instance
// serves a whole run; reset() brings it back to the values it starts with.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"

namespace platform::boleto {

// A slip that cannot be made from the properties as set; the message is for the clerk.
class ErroBoleto : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

enum class TipoInscricao { PessoaFisica, PessoaJuridica, Outro };
enum class AceiteDocumento { Sim, Nao };
enum class Opcao { Sim, Nao };
enum class TipoOcorrencia { RemessaRegistrar };
enum class EmissaoBoleto { ClienteEmite };
enum class EspecieDocumento { Recibo, DuplicataMercantil, DuplicataMercantilIndicacao, Fatura };

struct Endereco {
    QString Rua, Complemento, Bairro, Cidade, Estado, CEP;
};

struct Banco {
    QString Codigo;
};

struct ContaBancaria {
    boleto::Banco Banco;
    QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, TipoConta;
    QString CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString BancoCorrespondente, UsoBanco, CIP, PostoAgencia, BoletoResponsabilidade;
    QString TipoContrato, NumeroContrato, DigitoContrato;
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;
};

struct Pessoa {
    QString Nome;
    boleto::TipoInscricao TipoInscricao = boleto::TipoInscricao::PessoaFisica;
    QString NumeroCPFCGC;
    boleto::Endereco Endereco;
    boleto::ContaBancaria ContaBancaria;
};

struct Cedente : Pessoa {
    QString RazaoSocial, EnderecoCedente, CodigoCedente, DigitoCodigoCedente, CodigoConvenio;
    QString IdentificacaoEmpresa, CodigoEmpresaBanco, LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
};

struct EmissaoQrCode {
    int Gerar = 0;
    QString ChavePIX, RecebedorNome, RecebedorCEP, RecebedorCidade, RecebedorUF;
    int Ambiente = 0;
    int TimeOut = 0;
    QString CodigoBanco, ClientID, ClientSecret, ArqChavePrivada, ArqCertificado;
    QString CompradorDocumento, CompradorNome;
    QDate Vencimento;
    int DiasPagarAposVenc = 0;
    rtl::Decimal ValorOriginal;
    int MultaModaliade = 0, JurosModaliade = 0, DescontoModaliade = 0;
    rtl::Decimal MultaValorPerc, JurosValorPerc, DescontoValorPerc;
    bool AlterarValor = false;
    qint64 TempoExpiracao = 0;
    QString TXID, idLocation;
};

// The copy-and-paste text of the PIX charge; the slip draws it as a QR code when not empty.
struct QRCodePix {
    QString QrCode, idLocation, IdTX;
};

struct CodigoBarra {
    QString Codigo;          // 44 digits
    QString LinhaDigitavel;  // 47 digits
};

// Whether the HTML of a payer receipt of the beneficiary's own can be drawn in the receipt's
// place: it shows some text and fits the receipt's height.
bool ReciboPersonalizadoCabe(const QString& html);

// Where Imprimir and Visualizar send the slip, as a PDF, instead of the default printer and the
// preview window (a recorder in tests); none set: the printer and the preview.
using DestinoImpressaoBoleto = std::function<void(const QByteArray& pdf, bool visualizar)>;
void DefineDestinoImpressao(DestinoImpressaoBoleto destino);

class Titulo {
public:
    boleto::TipoOcorrencia TipoOcorrencia = boleto::TipoOcorrencia::RemessaRegistrar;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    boleto::Cedente Cedente;
    boleto::Pessoa Sacado;
    boleto::Pessoa SacadoAvalista;
    boleto::AceiteDocumento AceiteDocumento = boleto::AceiteDocumento::Nao;
    boleto::Opcao ImprimeComprovanteEntrega = boleto::Opcao::Nao;
    boleto::Opcao ImprimeFichaRegistro = boleto::Opcao::Nao;
    boleto::EspecieDocumento EspecieDocumento = boleto::EspecieDocumento::Recibo;
    boleto::EmissaoBoleto EmissaoBoleto = boleto::EmissaoBoleto::ClienteEmite;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    int GeraObsevacaoPadraoVariaveis = 0;

    QDate DataVencimento, DataDocumento, DataDesconto, DataAbatimento;
    QDateTime DataProcessamento;
    QString DataJuliana, Parcela, NumeroDocumento, NossoNumero, Carteira;
    // The beneficiary's logo, drawn in the slip's header when the file exists.
    QString ArquivoLogotipo;
    // A payer receipt of the beneficiary's own, as HTML (Qt's rich-text subset), drawn in place
    // of the standard receipt's boxes; empty: the standard receipt. The compensation slip, its
    // bar code and typing line are always the standard ones.
    QString ReciboPersonalizado;
    rtl::Decimal ValorDocumento, ValorDesconto, ValorAbatimento, ValorMoraJuros, DescontoAbatimento;
    QStringList Instrucoes;
    boleto::EmissaoQrCode EmissaoQrCode;
    boleto::QRCodePix QRCodePix;

    // Back to the values a new slip starts with.
    void reset() { *this = Titulo(); }

    // The bar code and typing line of the slip as set; ErroBoleto for a bank without a layout, an
    // amount or due date the code cannot hold, or a field too long for the bank's layout.
    platform::boleto::CodigoBarra CodigoBarra() const;
    // The slip number's check digit by the bank's rule (what the COM route asks the component for).
    QString CalculaDacNossoNumero() const;
    // The digits of the bank's slip-number sequence, before the check digit.
    int MascaraNossoNumero() const;
    // The slip number as the slip prints it.
    QString NossoNumeroImpresso() const;
    // The bank's code with its check digit, as "001-9", also for a bank without a slip layout.
    QString CodigoBancoImpresso() const;

    // Lays the slip out and writes it as "Tit" + slip number + document number + the date and
    // time digits + ".pdf" into the user's temporary folder; returns the full path. The
    // instruction text as printed goes to mensagemInstrucao.
    QString GerarPDF(const QString& operacao, const QString& origemGeracao, QStringList& mensagemInstrucao) const;
    // The PIX immediate charge at the receiving bank, by the bank's published PIX API: a
    // client-credentials token over mutual TLS with the account's certificate and key files,
    // then the charge (a revision of the charge of EmissaoQrCode.TXID and idLocation when they
    // are set). Fills and returns QRCodePix. Each call waits at most EmissaoQrCode.TimeOut ms.
    // The bank's addresses are the installation's settings VELMO_PIX_TOKEN_URL_<bank> and
    // VELMO_PIX_API_URL_<bank> (bank code in three digits). ErroBoleto, naming the title, when a
    // setting or a file is missing or the bank refuses or does not answer; the client secret,
    // the token and the files' paths never appear in it.
    const platform::boleto::QRCodePix& GerarCobrancaImediataPix();
    // Prints on the default printer without preview.
    void Imprimir() const;
    // Shows the print preview.
    void Visualizar() const;
};

}  // namespace platform::boleto
