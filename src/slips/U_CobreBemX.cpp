/*
 * Prints the slip of one title row. ImprimeBoletoCobreBemX creates an account object, has it
 * configured, has the single document filled in and then prints it. The order matters: filling the
 * document reads the account's bank code through MascaraNossoNumero, and printing reads the image
 * paths and the layout set by the two earlier steps. The document carries a Titulo filled by the
 * slip assembly, and printing lays the document's own members over a copy of it. A missing image
 * folder or an invalid slip number raises ErroCobreBemX before anything is printed.
 */
#include "slips/U_CobreBemX.h"

#include <QDate>
#include <QRegularExpression>

#include "platform/boleto/Titulo.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "slips/CampoOpcional.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "slips/U_CobreBemX_SQL.h"
#include "slips/U_MontagemBoleto.h"

namespace slips {

using platform::boleto::Titulo;
using platform::db::DataSet;
using rtl::Decimal;

namespace cobrebemx {

QString linha(DataSet& ds, const char* coluna) { return ds.FieldByName(QString::fromLatin1(coluna)).AsString(); }

// "1234-5" or "1234" into number and digit.
void separaDigito(const QString& texto, QString& numero, QString& digito) {
    // The last hyphen is the separator, so "12-34-5" gives "12-34" and "5".
    const int traco = int(texto.lastIndexOf(u'-'));
    numero = traco < 0 ? texto : texto.left(traco);
    digito = traco < 0 ? QString() : texto.mid(traco + 1);
}

// Text in another form gives an invalid QDate rather than an error.
QDate data(const QString& texto) { return QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")); }

}  // namespace cobrebemx

int ContaCorrenteCobreBemX::MascaraNossoNumero() const {
    // A scratch Titulo with just the bank code set is enough to ask for the mask, so this works
    // before any document exists.
    Titulo t;
    t.Cedente.ContaBancaria.Banco.Codigo = CodigoBanco;
    try {
        return t.MascaraNossoNumero();
    } catch (const platform::boleto::ErroBoleto&) {
        return 0;  // a bank without a layout is refused when its slip is laid out
    }
}

void ContaCorrenteCobreBemX::ImprimeBoletosSemPreview() const {
    using namespace platform::boleto;
    // The layout name is compared literally with the one PreencheDocumentoCobreBemX assigns; the
    // two must change together.
    const bool personalizado = PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto == QLatin1String("PadraoReciboPersonalizado");
    for (const auto& d : DocumentosCobranca) {
        // The slip the assembly's fill gave (its bar code among it); the document's members on top.
        Titulo t = d.Titulo;
        t.ArquivoLogotipo = PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo;
        t.Sacado.Nome = d.NomeSacado;
        // A filled CPF marks a natural person; otherwise the CNPJ is used.
        // PreencheDocumentoCobreBemX fills just one of the two.
        t.Sacado.TipoInscricao = d.CPFSacado.isEmpty() ? TipoInscricao::PessoaJuridica : TipoInscricao::PessoaFisica;
        t.Sacado.NumeroCPFCGC = d.CPFSacado.isEmpty() ? d.CNPJSacado : d.CPFSacado;
        t.Sacado.Endereco = {d.EnderecoSacado, {}, d.BairroSacado, d.CidadeSacado, d.EstadoSacado, d.CepSacado};
        t.DataDocumento = cobrebemx::data(d.DataDocumento);
        t.DataProcessamento = QDateTime(cobrebemx::data(d.DataProcessamento), QTime(0, 0));
        // The slip shows the daily amount; a percentage is of the document's value.
        t.ValorMoraJuros = d.PercentualJurosDiaAtraso.isZero()
                               ? d.ValorJurosDiaAtraso
                               : (d.PercentualJurosDiaAtraso * d.ValorDocumento).divide(Decimal::fromUnits(100, 0), 2);
        t.ValorDesconto = d.ValorDesconto;
        // Both abatement members are reset, whatever the fill put there, so the reduction shown
        // comes from the document's ValorDesconto.
        t.ValorAbatimento = Decimal();
        t.DescontoAbatimento = Decimal();
        t.Instrucoes.clear();
        // Splits on runs of line breaks, so empty lines vanish. The list is cleared first because
        // the copied slip may already hold instructions.
        for (const QString& l : d.PadroesBoleto.InstrucoesCaixa.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            t.Instrucoes << l;
        // The slip number stays the fill's (for bank 104 with its first digit): the bar code is the
        // assembly's.
        t.ReciboPersonalizado.clear();
        if (personalizado) {
            const QString recibo = ReciboPersonalizadoCobreBemX(PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado, t, d);
            // A receipt that does not fit is not fatal: the member stays empty, the user is
            // warned, and the slip still prints in the standard layout.
            if (ReciboPersonalizadoCabe(recibo)) {
                t.ReciboPersonalizado = recibo;
            } else {
                platform::ui::MessageDlg(
                    QStringLiteral("O modelo HTML do recibo do banco %1 não pôde ser montado (sem texto ou maior que o espaço do recibo); "
                                   "o boleto do documento %2 foi impresso no leiaute padrão.")
                        .arg(CodigoBanco, d.NumeroDocumento),
                    platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
            }
        }
        t.Imprimir();
    }
}

// Fills the {{name}} markers of an HTML template. Bank and slip data come from t, which must
// already be filled since its bar code is computed here; the payer, dates and amounts come from d.
QString ReciboPersonalizadoCobreBemX(const QString& modelo, const Titulo& t, const DocumentoCobrancaCobreBemX& d) {
    // A template without markers is returned as it is, before the bar code is worked out.
    if (!modelo.contains(QStringLiteral("{{"))) return modelo;
    const auto& conta = t.Cedente.ContaBancaria;
    QString agencia = conta.CodigoAgencia;
    // The hyphen is added only with a digit: "1234" and "5" give "1234-5", while a blank digit
    // leaves "1234".
    if (!conta.DigitoAgencia.trimmed().isEmpty()) agencia += u'-' + conta.DigitoAgencia.trimmed();
    QString cedente = t.Cedente.CodigoCedente;
    if (!t.Cedente.DigitoCodigoCedente.trimmed().isEmpty()) cedente += u'-' + t.Cedente.DigitoCodigoCedente.trimmed();
    const QString linha = t.CodigoBarra().LinhaDigitavel;
    // Groups the unpunctuated digits as 5.5 5.6 5.6 1 and the rest from position 33, the usual
    // printed form of a 47-digit line.
    const QString linhaFormatada = linha.mid(0, 5) + u'.' + linha.mid(5, 5) + u' ' + linha.mid(10, 5) + u'.' + linha.mid(15, 6) + u' ' +
                                   linha.mid(21, 5) + u'.' + linha.mid(26, 6) + u' ' + linha.mid(32, 1) + u' ' + linha.mid(33);
    const auto valor = [](const Decimal& v) { return rtl::FormatFloat(QStringLiteral(",0.00"), v); };
    // These names are the marker texts, so renaming one leaves that marker unfilled in existing
    // templates.
    const std::pair<const char*, QString> membros[] = {
        {"CodigoBanco", t.CodigoBancoImpresso()},
        {"LinhaDigitavel", linhaFormatada},
        {"LocalPagamento", t.LocalPagamento},
        {"NomeCedente", t.Cedente.Nome},
        {"AgenciaCodigoCedente", agencia + u'/' + cedente},
        {"Carteira", t.Carteira},
        {"NossoNumero", t.NossoNumeroImpresso()},
        {"NumeroDocumento", t.NumeroDocumento},
        {"DataDocumento", d.DataDocumento},
        {"DataVencimento", d.DataVencimento},
        {"DataProcessamento", d.DataProcessamento},
        {"ValorDocumento", valor(d.ValorDocumento)},
        {"ValorDesconto", valor(d.ValorDesconto)},
        {"NomeSacado", d.NomeSacado},
        {"CPFCNPJSacado", d.CPFSacado.isEmpty() ? d.CNPJSacado : d.CPFSacado},
        {"EnderecoSacado", d.EnderecoSacado},
        {"BairroSacado", d.BairroSacado},
        {"CidadeSacado", d.CidadeSacado},
        {"EstadoSacado", d.EstadoSacado},
        {"CepSacado", d.CepSacado},
        {"InstrucoesCaixa", d.PadroesBoleto.InstrucoesCaixa},
    };
    QString r = modelo;
    for (const auto& [nome, texto] : membros) {
        // Escaping must precede the line breaks; the other way round, the inserted <br> tags would
        // themselves be escaped and show as text.
        QString html = texto.toHtmlEscaped();
        // "\r\n" is listed first so that a pair gives one <br>, not two.
        html.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral("<br>"));
        r.replace(QStringLiteral("{{") + QString::fromLatin1(nome) + QStringLiteral("}}"), html);
    }
    return r;
}

QString RetornaHTMLBoletoCobreBemX(const QVariant& banco) {
    platform::db::Sql q(QString::fromUtf8(Q_HTMLBoletoCobreBemX_SQL));
    q.Bind("BANCO", banco);
    auto& ds = q.Open();
    // No row gives an empty text, which the caller takes as "no template" and answers with the
    // standard layout.
    const QString html = ds.IsEmpty() ? QString() : ds.FieldByName(QStringLiteral("HTML_BOLETO_COBREBEMX")).AsString();
    ds.Close();
    return html;
}

void ConfiguraContaCobreBemX(DataSet& row, const AgenciaBoleto& agencia, DataSet* parametrosFinanceiro, ContaCorrenteCobreBemX& conta) {
    using cobrebemx::linha;
    QString pasta = TextoOpcional(parametrosFinanceiro, "CAMINHO_IMAGENS_COBREBEMX");
    // Checked before anything is written to the account, as the logo and image paths are built on
    // this folder.
    if (pasta.isEmpty()) throw ErroCobreBemX(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
    conta.CodigoAgencia = agencia.CodigoAgencia;
    if (!agencia.DigitoAgencia.trimmed().isEmpty()) conta.CodigoAgencia += u'-' + agencia.DigitoAgencia;
    conta.NumeroContaCorrente = linha(row, "CONTA_CORRENTE_DEFAULT") + u'-' + linha(row, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedente = linha(row, "CODIGO_CEDENTE_FORMATADO").trimmed();
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");
    conta.CodigoBanco = linha(row, "CODIGO_BANCO");
    // The printing value wins unless it is null; an empty but non-null value is still used. The
    // name in the next line falls back on empty text instead.
    conta.Carteira = row.FieldByName(QStringLiteral("CARTEIRA_IMPRESSAO")).IsNull() ? linha(row, "CARTEIRA") : linha(row, "CARTEIRA_IMPRESSAO");
    conta.NomeCedente = linha(row, "NOME_CEDENTE").isEmpty() ? linha(row, "NOME_EMPRESA") : linha(row, "NOME_CEDENTE");

    // The e-mail defaults of the server; nothing is mailed, so no user or password is set.
    auto& email = conta.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP.Servidor = QStringLiteral("localhost");
    email.SMTP.Porta = 25;
    email.URLImagensCodigoBarras = qEnvironmentVariable("VELMO_COBREBEMX_URL_IMAGENS");
    email.URLLogotipo = qEnvironmentVariable("VELMO_COBREBEMX_URL_LOGOTIPO");
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom.Endereco = linha(row, "EMAIL_FINANCEIRO");
    email.PadroesEmail.EmailFrom.Nome = linha(row, "NOME_EMPRESA");
    email.PadroesEmail.FormaEnvio = 0;

    // The file name is appended directly, so the folder must end in a separator: "/img" becomes
    // "/img/" and the logo "/img/BannerCBX.gif".
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\')) pasta += u'/';
    auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    impresso.CaminhoImagensCodigoBarras = pasta;
    impresso.ArquivoLogotipo = pasta + QStringLiteral("BannerCBX.gif");
    impresso.MargemSuperior = 3;
}

void PreencheDocumentoCobreBemX(DataSet& row, const AgenciaBoleto& agencia, const EntradaCobreBemX& e, ContaCorrenteCobreBemX& conta) {
    using cobrebemx::linha;
    auto dec = [&](const char* c) { return row.FieldByName(QString::fromLatin1(c)).AsDecimal(); };
    // The account holds one document at a time; without this, a second call on the same account
    // would print the earlier one again.
    conta.DocumentosCobranca.clear();
    const QString html = RetornaHTMLBoletoCobreBemX(row.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    impresso.LayoutBoleto = html.isEmpty() ? QStringLiteral("CarnetReciboTopo") : QStringLiteral("PadraoReciboPersonalizado");
    if (!html.isEmpty()) impresso.HTMLReciboPersonalizado = html;

    DocumentoCobrancaCobreBemX d;
    d.NumeroDocumento = linha(row, "NUMERO_DOCUMENTO");
    d.NomeSacado = linha(row, "NOME_CLIENTE");
    if (linha(row, "TIPO_INSCRICAO") == QLatin1String("F")) d.CPFSacado = linha(row, "CNPJ_CLIENTE");
    else d.CNPJSacado = linha(row, "CNPJ_CLIENTE");
    d.EnderecoSacado = linha(row, "ENDERECO");
    d.BairroSacado = linha(row, "BAIRRO");
    d.CidadeSacado = linha(row, "CIDADE");
    d.EstadoSacado = linha(row, "UF");
    d.CepSacado = linha(row, "CEP");
    // Taken once, so the document and processing dates agree even around midnight.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    d.DataDocumento = hoje;
    const auto& vencimento = row.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    // A null due date leaves the text empty.
    if (!vencimento.IsNull()) d.DataVencimento = vencimento.AsDate().toString(QStringLiteral("dd/MM/yyyy"));
    d.DataProcessamento = hoje;
    d.ValorDocumento = dec("VALOR");
    // The percentage stays for the "METODO_C" interest: zeroing it would print no interest at all.
    if (e.Calculo_Mora == QLatin1String("METODO_C")) d.PercentualJurosDiaAtraso = dec("MORA_DIARIA");
    else d.ValorJurosDiaAtraso = dec("MORA_DIARIA");
    // The fine goes to exactly one of two members, a percentage for "METODO_A" and an amount
    // otherwise.
    if (e.Calculo_Multa == QLatin1String("METODO_A")) d.PercentualMultaAtraso = dec("MULTA");
    else d.valorMultaAtraso = dec("MULTA");
    d.ValorDesconto = TextoOpcional(e.Parametros, "DESCONTO_ABATIMENTO_BOLETO") == QLatin1String("1") ? dec("DESCONTO_ABATIMENTO") : Decimal();
    d.ValorOutrosAcrescimos = Decimal();
    d.PadroesBoleto.Demonstrativo = QString();
    d.PadroesBoleto.InstrucoesCaixa = e.InstrucoesCaixa;
    d.EnderecosEmailSacado.append({d.NomeSacado, QString()});
    d.ControleProcessamentoDocumento = {0, 0, 0};
    d.NossoNumero = e.NossoNumero;
    // A number no longer than the mask has no check digit yet. With a mask of 10, ten characters
    // set the flag and eleven do not; a mask of 0, from a bank without a layout, never sets it.
    if (!d.NossoNumero.isEmpty() && d.NossoNumero.size() < conta.MascaraNossoNumero() + 1) d.CalculaDacNossoNumero = true;
    bool numero = false;
    // The number must read as a nonzero integer: "000" and "12-3" are refused, and so is a value
    // too large for 64 bits, because toLongLong then reports failure.
    const qlonglong valor = d.NossoNumero.trimmed().toLongLong(&numero);
    if (d.NossoNumero.isEmpty() || !numero || valor == 0)
        throw ErroCobreBemX(QStringLiteral("Nosso Número em branco ou Inválido (") + d.NossoNumero + u')');
    // The slip itself: the slip assembly's one fill of the title (the document's own members
    // are laid over it when it prints).
    ContextoMontagemBoleto ctx = e.Contexto;
    ctx.CobreBemX = true;
    // The context is a copy, and its own settings win; the entry's values just fill the gaps.
    if (!ctx.Parametros) ctx.Parametros = e.Parametros;
    if (!ctx.ParametrosFinanceiro) ctx.ParametrosFinanceiro = e.ParametrosFinanceiro;
    if (ctx.Calculo_Mora.isEmpty()) ctx.Calculo_Mora = e.Calculo_Mora;
    FlagsObservacao flags;
    BoletoMontado saida;
    PreencheTituloBoleto(row, ctx, e.NossoNumeroMontagem.isEmpty() ? e.NossoNumero : e.NossoNumeroMontagem, agencia, ObservacaoBanco{}, {}, flags, d.Titulo, saida);
    // Must come before the next line, which tests the QR code setting on the slip.
    PreenchePixBoleto(row, e.Pix, velmo::RetornaDataServidor(), d.Titulo);
    if (d.Titulo.EmissaoQrCode.Gerar == 1) d.Titulo.GerarCobrancaImediataPix();
    // Appended last, so an exception on the way leaves the account without a half-filled document.
    conta.DocumentosCobranca.append(d);
}

void ImprimeBoletoCobreBemX(DataSet& row, const AgenciaBoleto& agencia, const EntradaCobreBemX& e,
                            std::unique_ptr<ContaCorrenteCobreBemX>& cobreBemX) {
    // Replaces any object the caller held. Ownership stays with the caller's pointer, so after an
    // exception it refers to the new, partly filled account.
    cobreBemX = std::make_unique<ContaCorrenteCobreBemX>();
    ConfiguraContaCobreBemX(row, agencia, e.ParametrosFinanceiro, *cobreBemX);
    PreencheDocumentoCobreBemX(row, agencia, e, *cobreBemX);
    cobreBemX->ImprimeBoletosSemPreview();
}

}  // namespace slips
