#pragma once
// The slip COM route: titles of accounts set up for the COM slip server print through an account
// object and one collection document per title, with that server's members. There is no COM
// server on this platform: each document carries the title's slip as the slip assembly fills it
// (the one fill of U_MontagemBoleto: bank, agreement, beneficiary code and digit, instalment,
// registration, PIX charge), and ImprimeBoletosSemPreview lays the document's members over it
// and prints it without preview, so the route's bar code is the assembly's. A bank's HTML
// receipt template ("PadraoReciboPersonalizado") prints as the payer receipt with its
// placeholders "{{Member}}" filled from the slip (ReciboPersonalizadoCobreBemX); one that
// cannot be laid out prints the standard receipt and the clerk is told so. The route sends no
// e-mail: no SMTP user or password is ever set.
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

#include "platform/boleto/Titulo.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "slips/U_MontagemBoleto.h"

namespace platform::db {
class DataSet;
}

namespace slips {

struct DocumentoCobrancaCobreBemX {
    QString NumeroDocumento, NomeSacado, CPFSacado, CNPJSacado;
    QString EnderecoSacado, BairroSacado, CidadeSacado, EstadoSacado, CepSacado;
    QString DataDocumento, DataVencimento, DataProcessamento;  // "dd/mm/yyyy"
    rtl::Decimal ValorDocumento, ValorJurosDiaAtraso, PercentualJurosDiaAtraso, valorMultaAtraso, PercentualMultaAtraso;
    rtl::Decimal ValorDesconto, ValorOutrosAcrescimos;
    struct {
        QString Demonstrativo, InstrucoesCaixa;
    } PadroesBoleto;
    struct EmailSacado {
        QString Nome, Endereco;
    };
    QList<EmailSacado> EnderecosEmailSacado;
    struct {
        int Imprime = 0, EnviaEmail = 0, GravaRemessa = 0;
    } ControleProcessamentoDocumento;
    QString NossoNumero;
    bool CalculaDacNossoNumero = false;
    // The title's slip as the slip assembly fills it; the members above are laid over it.
    platform::boleto::Titulo Titulo;
};

// "CobreBemX.ContaCorrente". CodigoBanco, Carteira and NomeCedente stand for what the server
// read from its own account file.
class ContaCorrenteCobreBemX {
public:
    QString CodigoAgencia, NumeroContaCorrente, CodigoCedente, InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    QString CodigoBanco, Carteira, NomeCedente;
    struct {
        struct {
            QString LayoutBoleto, HTMLReciboPersonalizado, CaminhoImagensCodigoBarras, ArquivoLogotipo;
            int MargemSuperior = 0;
        } PadroesBoletoImpresso;
        struct {
            struct {
                QString Servidor, Usuario, Senha;
                int Porta = 0;
            } SMTP;
            QString URLImagensCodigoBarras, URLLogotipo;
            struct {
                QString Assunto;
                struct {
                    QString Endereco, Nome;
                } EmailFrom;
                int FormaEnvio = 0;
            } PadroesEmail;
        } PadroesBoletoEmail;
    } PadroesBoleto;
    QList<DocumentoCobrancaCobreBemX> DocumentosCobranca;

    // The digits of the bank's slip-number sequence.
    int MascaraNossoNumero() const;
    // Lays every document out in the slip component and prints it; ErroBoleto when one cannot be
    // laid out. A receipt template that cannot be laid out is said in a warning, and the
    // document prints with the standard receipt.
    void ImprimeBoletosSemPreview() const;
};

// A failure that stops the whole print; the text is the clerk's.
class ErroCobreBemX : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

// What the route reads besides the title's row (the slip query's current row).
struct EntradaCobreBemX {
    platform::db::DataSet* ParametrosFinanceiro = nullptr;  // CAMINHO_IMAGENS_COBREBEMX
    platform::db::DataSet* Parametros = nullptr;            // DESCONTO_ABATIMENTO_BOLETO
    QString Calculo_Mora, Calculo_Multa;
    QString NossoNumero;      // the slip number, without the first digit for bank 104
    QString InstrucoesCaixa;  // the bank's or account's observation after the caller's placeholders
    QString NossoNumeroMontagem;  // the slip number as the slip assembly takes it; empty: NossoNumero
    // The caller's context of the slip assembly (route and parameter rows), for the one fill.
    ContextoMontagemBoleto Contexto;
    // The PIX settings of the title's account; Gerar 0: no charge on this route.
    ParametrosPix Pix;
};

// The HTML receipt template with its placeholders filled from the slip and its document: every
// "{{Member}}" of the members below becomes the value, escaped for HTML (a line break of the
// cashier instructions as "<br>"); an unknown placeholder stays as typed. Members:
// CodigoBanco, LinhaDigitavel, LocalPagamento, NomeCedente, AgenciaCodigoCedente, Carteira,
// NossoNumero, NumeroDocumento, DataDocumento, DataVencimento, DataProcessamento,
// ValorDocumento, ValorDesconto, NomeSacado, CPFCNPJSacado, EnderecoSacado, BairroSacado,
// CidadeSacado, EstadoSacado, CepSacado, InstrucoesCaixa.
QString ReciboPersonalizadoCobreBemX(const QString& modelo, const platform::boleto::Titulo& titulo,
                                     const DocumentoCobrancaCobreBemX& documento);

// The bank's receipt template; empty when it has none.
QString RetornaHTMLBoletoCobreBemX(const QVariant& banco);

// The account's data, the image folder and the e-mail defaults. ErroCobreBemX "É necessário
// informar o caminho das imagens nos Parâmetros Financeiro! " without an image folder.
void ConfiguraContaCobreBemX(platform::db::DataSet& titulo, const AgenciaBoleto& agencia, platform::db::DataSet* parametrosFinanceiro,
                             ContaCorrenteCobreBemX& conta);
// The title's one collection document, with the title's slip filled by the slip assembly's fill
// (and its PIX charge when the entry's settings ask for one, after the number is checked).
// ErroCobreBemX "Nosso Número em branco ou Inválido (…)" for an empty, zero or non-numeric slip
// number.
void PreencheDocumentoCobreBemX(platform::db::DataSet& titulo, const AgenciaBoleto& agencia, const EntradaCobreBemX& entrada,
                                ContaCorrenteCobreBemX& conta);
// A new account object for the title (the earlier one is released), configured, filled and
// printed without preview.
void ImprimeBoletoCobreBemX(platform::db::DataSet& titulo, const AgenciaBoleto& agencia, const EntradaCobreBemX& entrada,
                            std::unique_ptr<ContaCorrenteCobreBemX>& cobreBemX);

}  // namespace slips
