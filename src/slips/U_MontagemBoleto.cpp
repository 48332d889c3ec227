#include "slips/U_MontagemBoleto.h"

#include <QRegularExpression>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Format.h"
#include "slips/CampoOpcional.h"
#include "slips/U_CobreBemX.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_MontagemBoleto_SQL.h"
#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"
#include "slips/U_ValidacaoHomologacaoBoleto.h"

namespace slips {

using platform::boleto::Titulo;
using platform::db::DataSet;
using platform::db::Sql;
using rtl::Decimal;

namespace montagemboleto {

// A beneficiary code read as a number (0 when null or not a number), zero-padded.
QString codigoFormatado(const QString& codigo, int digitos) {
    bool ok = false;
    qlonglong n = codigo.trimmed().toLongLong(&ok);
    if (!ok) n = 0;
    return QStringLiteral("%1").arg(n, digitos, 10, QLatin1Char('0'));
}

QString somenteDigitos(const QString& t) {
    QString r;
    for (const QChar c : t)
        if (c.isDigit()) r += c;
    return r;
}

}  // namespace montagemboleto

AgenciaBoleto LeAgenciaBoleto(const QVariant& contaCorrente, const QVariant& contaCorrespondente) {
    Sql q(QString::fromUtf8(Q_AgenciaBoleto_SQL));
    q.Bind("SEQUENCIAL_CONTA_CORRENTE", contaCorrente).Bind("SEQ_CONTA_CORRESPONDENTE", contaCorrespondente);
    auto& ds = q.Open();
    auto v = [&](const char* c) { return ds.FieldByName(QString::fromLatin1(c)).AsString(); };
    AgenciaBoleto a;
    a.CodigoAgencia = v("CODIGO_AGENCIA_DEFAULT");
    a.DigitoAgencia = v("DIGITO_AGENCIA_DEFAULT");
    a.CodigoAgenciaCorrespondente = v("CODIGO_AGENCIA_CORRESPONDENTE");
    a.DigitoAgenciaCorrespondente = v("DIGITO_AGENCIA_CORRESPONDENTE");
    a.NumeroContaCorrespondente = v("NUMERO_CONTA_CORRESPONDENTE");
    a.DigitoContaCorrespondente = v("DIGITO_CONTA_CORRESPONDENTE");
    a.PostoAgencia = v("POSTO_AGENCIA");
    ds.Close();
    return a;
}

ObservacaoBanco LeObservacaoBanco(const QVariant& banco, const QVariant& contaCorrente) {
    Sql q(QString::fromUtf8(Q_Observacao_Banco_SQL));
    q.Bind("BANCO", banco).Bind("SEQUENCIAL_CONTA_CORRENTE", contaCorrente);
    auto& ds = q.Open();
    ObservacaoBanco o;
    const auto& f = ds.FieldByName(QStringLiteral("OBSERVACAO_BOLETO"));
    if (!f.IsNull()) o.Texto = f.AsString();
    o.GerarPadraoVariaveis = int(ds.FieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).AsInteger());
    ds.Close();
    return o;
}

ParametrosPix LeParametrosPix(const QVariant& empresa, const QVariant& conta, const QVariant& especie) {
    Sql q(QString::fromUtf8(Q_ParametrosCobranca_SQL));
    q.Bind("CODIGO_EMPRESA", empresa).Bind("SEQUENCIAL_CONTA", conta).Bind("ID_ESPECIE_COBRANCA", especie);
    auto& ds = q.Open();
    ParametrosPix p;
    if (!ds.IsEmpty()) {
        auto v = [&](const char* c) { return ds.FieldByName(QString::fromLatin1(c)).AsString(); };
        p.Gerar = int(ds.FieldByName(QStringLiteral("QR_CODE_GERAR")).AsInteger());
        p.ClientID = v("QR_CODE_CLIENT_ID");
        p.ClientSecret = v("QR_CODE_CLIENT_SECRET");
        p.ArqCertificado = v("QR_CODE_CAMINHO_CERTIFICADO");
        p.ArqChavePrivada = v("QR_CODE_CAMINHO_ARQ_KEY");
        p.ChavePIX = v("QR_CODE_CHAVE_PIX");
    }
    ds.Close();
    return p;
}

void PreenchePixBoleto(DataSet& boleto, const ParametrosPix& pix, const QDateTime& agora, Titulo& t) {
    auto txt = [&](const char* nome) { return boleto.FieldByName(QString::fromLatin1(nome)).AsString(); };
    auto& e = t.EmissaoQrCode;
    t.QRCodePix = {};
    if (pix.Gerar != 1) {
        e.Gerar = 0;
        return;
    }
    e.Gerar = pix.Gerar;
    e.ChavePIX = pix.ChavePIX;
    e.RecebedorNome = t.Cedente.Nome;
    e.RecebedorCEP = t.Cedente.Endereco.CEP.isEmpty() ? txt("CEP_CEDENTE") : t.Cedente.Endereco.CEP;
    e.RecebedorCidade = t.Cedente.Endereco.Cidade.isEmpty() ? txt("CIDADE_CEDENTE") : t.Cedente.Endereco.Cidade;
    e.RecebedorUF = t.Cedente.Endereco.Estado.isEmpty() ? txt("UF_CEDENTE") : t.Cedente.Endereco.Estado;
    e.Ambiente = 1;
    e.TimeOut = 90000;
    e.CodigoBanco = txt("CODIGO_BANCO");
    e.ClientID = pix.ClientID;
    e.ClientSecret = pix.ClientSecret;
    e.ArqChavePrivada = pix.ArqChavePrivada;
    e.ArqCertificado = pix.ArqCertificado;
    e.CompradorDocumento = t.Sacado.NumeroCPFCGC;
    e.CompradorNome = t.Sacado.Nome;
    e.Vencimento = t.DataVencimento;
    e.DiasPagarAposVenc = 0;
    e.ValorOriginal = t.ValorDocumento;
    e.MultaModaliade = e.JurosModaliade = e.DescontoModaliade = 0;
    e.MultaValorPerc = e.JurosValorPerc = e.DescontoValorPerc = Decimal();
    e.AlterarValor = false;
    // Whole days, truncated toward zero (a title due yesterday gives -1).
    const qint64 segundos = agora.secsTo(QDateTime(t.DataVencimento, QTime(0, 0)));
    e.TempoExpiracao = (segundos / 86400 + 2) * 86400;
    e.TXID = txt("QR_CODE_ID_TX");
    e.idLocation = txt("QR_CODE_ID_LOCATION");
}

QStringList LinhasInstrucaoBoleto(const QString& observacaoSubstituida, const QStringList& instrucoes) {
    QStringList linhas;
    if (!observacaoSubstituida.trimmed().isEmpty()) {
        QString resto = observacaoSubstituida;
        resto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        for (int i = 0; i < 8; ++i) {
            const int ponto = resto.indexOf(QLatin1Char('.'));
            if (ponto < 0) {
                linhas << QString();
                continue;
            }
            linhas << resto.left(ponto + 1).trimmed().left(70);
            resto.remove(0, ponto + 1);
        }
    } else {
        for (int i = 0; i < 8; ++i) linhas << (i < instrucoes.size() ? instrucoes[i].left(70) : QString());
    }
    return linhas;
}

void PreencheTituloBoleto(DataSet& boleto, const ContextoMontagemBoleto& ctx, const QString& nossoNumero, const AgenciaBoleto& agencia,
                          const ObservacaoBanco& observacao, const std::function<QString(const QString&, int)>& substitui,
                          FlagsObservacao& flags, Titulo& t, BoletoMontado& saida) {
    using namespace platform::boleto;
    using montagemboleto::codigoFormatado;
    auto campo = [&](const char* nome) -> platform::db::Field& { return boleto.FieldByName(QString::fromLatin1(nome)); };
    auto txt = [&](const char* nome) { return campo(nome).AsString(); };
    auto num = [&](const char* nome) { return campo(nome).AsInteger(); };
    auto dec = [&](const char* nome) { return campo(nome).AsDecimal(); };

    // Such titles take the COM route; laid out here they would print another bank's slip.
    if (num("UTILIZA_COBREBEMX") == 1 && !ctx.CobreBemX)
        throw ErroBoleto(QStringLiteral("O título %1 é de uma conta que imprime pelo componente CobreBemX e não é montado neste boleto.")
                             .arg(txt("NUMERO_TITULO")));

    // Properties set only under a condition must not carry over from the run's previous title.
    t.reset();
    flags = FlagsObservacao();

    const int codigoBanco = int(num("CODIGO_BANCO"));
    const QString bancoCorrespondente = campo("BANCO_CORRESPONDENTE").IsNull() ? QString() : txt("BANCO_CORRESPONDENTE");
    const QString metodo = ctx.Metodo_Faturamento;
    const bool opcao2 = ctx.OpcaoValor == 2;
    const Decimal valor = dec("VALOR");
    const bool dialogo = ctx.Rota == RotaBoleto::DialogoLaser;
    const bool laser = ctx.Rota != RotaBoleto::Geracao;

    // Step 7: payment place.
    if (!campo("LOCAL_PAGAMENTO").IsNull())
        t.LocalPagamento = txt("LOCAL_PAGAMENTO");
    else
        t.LocalPagamento = codigoBanco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : txt("CIDADE");

    if (!dialogo) t.Cedente.LinhaDigitavelRecibPagador = txt("LINHA_DIGITAVEL_RECIB_PAGADOR");
    t.DataVencimento = campo("DATA_VENCIMENTO").AsDate();
    t.DataJuliana = txt("VENCIMENTO_JULIANO");
    t.Parcela = txt("PARCELA");
    t.TipoIdentificadorBoleto = int(num("TIPO_IDENTIFICADOR_BOLETO"));
    t.CobrancaRegistrada = int(num("COBRANCA_REGISTRADA"));
    auto& conta = t.Cedente.ContaBancaria;
    conta.Banco.Codigo = (codigoBanco == 107 || codigoBanco == 741) ? QStringLiteral("237") : QString::number(codigoBanco);

    t.Cedente.Nome = txt("NOME_CEDENTE");
    if (t.Cedente.Nome.isEmpty()) t.Cedente.Nome = TextoOpcional(ctx.DadosCedente, "CEDENTE");
    if (!laser && (codigoBanco == 604 || (codigoBanco == 594 && !txt("NOME_BENEFICIARIO").isEmpty())))
        t.Cedente.Nome = txt("NOME_BENEFICIARIO");
    if (num("IMPRIME_ENDERECO_CEDENTE") == 1) t.Cedente.EnderecoCedente = txt("ENDERECO_CEDENTE");
    t.Cedente.IdentificacaoEmpresa = txt("IDENTIFICACAO_EMPRESA_COBRANCA");
    t.Cedente.CodigoEmpresaBanco = txt("CODIGO_EMPRESA_BANCO");

    // Step 13: beneficiary code by bank.
    const QString codigoCedente = txt("CODIGO_CEDENTE");
    if (laser) {
        // The laser prints know one beneficiary code for every bank.
        t.Cedente.CodigoCedente = codigoFormatado(codigoCedente, 9);
        t.Cedente.DigitoCodigoCedente = txt("DIGITO_CEDENTE");
        t.Cedente.CodigoConvenio = txt("CODIGO_EMPRESA_BANCO");
    } else if (codigoBanco == 707) {
        t.Cedente.CodigoCedente = codigoFormatado(txt("CODIGO_CEDENTE_DAYCOVAL"), 9);
        t.Cedente.DigitoCodigoCedente = txt("DIGITO_CEDENTE_DAYCOVAL");
        t.Cedente.CodigoConvenio = txt("OPERACAO_DAYCOVAL");
    } else if (codigoBanco == 224) {
        t.Cedente.CodigoCedente = codigoFormatado(codigoCedente, 9);
        t.Cedente.DigitoCodigoCedente = txt("DIGITO_CEDENTE");
        t.Cedente.CodigoConvenio = txt("OPERACAO_DAYCOVAL");
    } else {
        t.Cedente.CodigoCedente = codigoFormatado(codigoCedente, codigoBanco == 33 && codigoCedente.size() <= 7 ? 7 : 9);
        t.Cedente.DigitoCodigoCedente = txt("DIGITO_CEDENTE");
        t.Cedente.CodigoConvenio = txt("CODIGO_EMPRESA_BANCO");
    }
    t.Cedente.Cedente7posicoes = !laser && codigoBanco == 104 && codigoCedente.size() == 7;

    conta.NumeroConta = txt("CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = txt("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = txt("TIPO_CONTA");
    conta.BancoCorrespondente = bancoCorrespondente;
    conta.UsoBanco = txt("USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = int(num("IMPRIME_DIGITO_VERIFICADOR"));
    conta.CIP = txt("CIP");
    if (!dialogo) {
        conta.NossoNumeroRegraPadrao = int(num("NOSSO_NUMERO_REGRA_PADRAO"));
        conta.BoletoResponsabilidade = campo("BOLETO_RESPONSABILIDADE").IsNull() ? QStringLiteral("B") : txt("BOLETO_RESPONSABILIDADE");
    }
    t.AceiteDocumento = txt("ACEITE_COBRANCA") == QLatin1String("S") ? AceiteDocumento::Sim : AceiteDocumento::Nao;
    if (!dialogo && (codigoBanco == 246 || codigoBanco == 643)) t.Cedente.CodigoConvenio = txt("CODIGO_CONVENIO_PAGAMENTO");
    if (codigoBanco == 453) {
        const QString id = txt("IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }
    if (bancoCorrespondente == QLatin1String("320")) {
        DataSet* c = ctx.DadosCedente;
        t.Cedente.RazaoSocial = TextoOpcional(c, "CEDENTE");
        t.Cedente.NumeroCPFCGC = Rotinas::CNPJNumerico(TextoOpcional(c, "CGC"));
        t.Cedente.Endereco.Rua = TextoOpcional(c, "ENDERECO");
        t.Cedente.Endereco.CEP = laser ? TextoOpcional(c, "CEP").left(8) : TextoOpcional(c, "CEP");
        t.Cedente.Endereco.Bairro = TextoOpcional(c, "BAIRRO");
        t.Cedente.Endereco.Cidade = TextoOpcional(c, "CIDADE");
        t.Cedente.Endereco.Estado = laser ? TextoOpcional(c, "UF").left(2) : TextoOpcional(c, "UF");
    }
    if (conta.Banco.Codigo == QLatin1String("399") && t.CobrancaRegistrada == 0) {
        t.Cedente.Endereco.Rua = txt("ENDERECO_CEDENTE");
        t.Cedente.Endereco.Complemento = txt("COMPLEMENTO_CEDENTE");
    }

    // Step 21: agency.
    conta.CodigoAgencia = agencia.CodigoAgencia;
    conta.DigitoAgencia = agencia.DigitoAgencia;
    conta.CodigoAgenciaCorrespondente = agencia.CodigoAgenciaCorrespondente;
    conta.DigitoAgenciaCorrespondente = agencia.DigitoAgenciaCorrespondente;
    conta.NumeroContaCorrespondente = agencia.NumeroContaCorrespondente;
    conta.DigitoContaCorrespondente = agencia.DigitoContaCorrespondente;
    if (!dialogo) conta.PostoAgencia = agencia.PostoAgencia;
    saida.PostoAgencia = agencia.PostoAgencia;
    saida.DadosAgenciaBoleto = QStringList{agencia.CodigoAgencia, agencia.DigitoAgencia, agencia.CodigoAgenciaCorrespondente,
                                           agencia.DigitoAgenciaCorrespondente, agencia.NumeroContaCorrespondente,
                                           agencia.DigitoContaCorrespondente}
                                   .join(QLatin1Char('|'));

    t.DataDocumento = campo("DATA_EMISSAO").AsDate();
    t.NumeroDocumento = dialogo ? txt("NUMERO_TITULO") : velmo::NomeArquivoValido(txt("NUMERO_TITULO"));
    t.DataProcessamento = QDateTime::currentDateTime();
    t.NossoNumero = nossoNumero;
    saida.NossoNumero = nossoNumero;

    // Step 23: wallet.
    const bool registrada = t.CobrancaRegistrada == 1;
    const QString csb = registrada ? QStringLiteral("CSB") : QStringLiteral("CNR");
    if (campo("CARTEIRA_IMPRESSAO").IsNull()) {
        if (codigoBanco == 453) t.Carteira = QStringLiteral("CS-46");
        else if (codigoBanco == 422 && metodo == QLatin1String("METODO_H")) t.Carteira = QStringLiteral("02");
        else if (codigoBanco == 399) t.Carteira = csb;
        else if (codigoBanco == 741) t.Carteira = QStringLiteral("19");
        else t.Carteira = txt("CARTEIRA");
    } else {
        if (codigoBanco == 741) t.Carteira = QStringLiteral("19");
        else if (codigoBanco == 399 && num("TIPO_COBRANCA_CARTEIRA") == 0 && (t.CobrancaRegistrada == 0 || registrada)) t.Carteira = csb;
        else t.Carteira = txt("CARTEIRA_IMPRESSAO");
    }

    t.ValorDocumento = valor;
    if (!opcao2) {
        if (metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_H") || metodo == QLatin1String("METODO_E")) {
            t.ValorAbatimento = dec("VALOR_DESCONTO");
            if (metodo == QLatin1String("METODO_E")) t.DataAbatimento = campo("DATA_DESCONTO").AsDate();
        } else {
            t.DataDesconto = campo("DATA_DESCONTO").AsDate();
            t.ValorDesconto = dec("VALOR_DESCONTO");
        }
        if (ctx.Calculo_Mora != QLatin1String("METODO_C")) t.ValorMoraJuros = dec("MORA_DIARIA");
        else t.ValorMoraJuros = (dec("MORA_DIARIA") * valor).divide(Decimal::fromUnits(100, 0), 4);
    }

    // Step 28: the observation.
    t.GeraObsevacaoPadraoVariaveis = 0;
    t.Instrucoes.clear();
    QString substituida;
    const bool observacaoUsada = !observacao.Texto.isNull();
    if (observacaoUsada) {
        if (bancoCorrespondente != QLatin1String("320")) t.Instrucoes << QStringLiteral("  ");
        t.GeraObsevacaoPadraoVariaveis = observacao.GerarPadraoVariaveis;
        substituida = substitui ? substitui(observacao.Texto.toString(), observacao.GerarPadraoVariaveis) : observacao.Texto.toString();
        t.Instrucoes << substituida;
    }
    saida.ObservacaoBoleto = observacao.Texto.isNull() ? QString() : observacao.Texto.toString();

    const QString especie = txt("ESPECIE_BOLETO").trimmed();
    if (especie == QLatin1String("DM")) t.EspecieDocumento = EspecieDocumento::DuplicataMercantil;
    else if (especie == QLatin1String("DMI")) t.EspecieDocumento = EspecieDocumento::DuplicataMercantilIndicacao;

    // Step 30: the billing method's instructions.
    const QString multa = rtl::FloatToStr(dec("MULTA"));
    const int empresaLocal = int(num("EMPRESA_LOCAL"));
    if (metodo == QLatin1String("METODO_B") && empresaLocal == 1) {
        t.Instrucoes << QStringLiteral("  ");
        // The form's own laser print has no protest line.
        if (ctx.Rota != RotaBoleto::FormularioLaser)
            t.Instrucoes << (valor > Decimal::fromUnits(300, 0) ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                                                : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                         << QStringLiteral("  ");
        t.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + TextoOpcional(ctx.DadosCedente, "CGC") << QStringLiteral("  ");
        if (!observacaoUsada) t.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        t.Instrucoes << QStringLiteral("(") + txt("CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") + txt("NOTA_SAIDA") +
                            QStringLiteral(")");
    } else if (metodo == QLatin1String("METODO_E") && !observacaoUsada && laser) {
        // The laser prints' order of the lines, for every bank.
        if (codigoBanco == 453) {
            t.EspecieDocumento = EspecieDocumento::Fatura;
            t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%")
                         << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (bancoCorrespondente != QLatin1String("320")) {
            t.EspecieDocumento = EspecieDocumento::Fatura;
            t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
            // The form's observation may state the protest days itself.
            if (dialogo || flags.ObservacaoDiasProtesto == 0) t.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            t.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        }
    } else if (metodo == QLatin1String("METODO_E") && !observacaoUsada) {
        if (codigoBanco == 453) {
            t.EspecieDocumento = EspecieDocumento::Fatura;
            if (!opcao2) t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
            t.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (bancoCorrespondente != QLatin1String("320")) {
            t.EspecieDocumento = EspecieDocumento::Fatura;
            if (codigoBanco != 1) {
                if (!opcao2) t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multa + QStringLiteral("%");
                t.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
                if (flags.ObservacaoDiasProtesto == 0) t.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (metodo == QLatin1String("METODO_H") && codigoBanco == 107) {
        t.EspecieDocumento = EspecieDocumento::Fatura;
        // The title's own fine amount (value × fine / 100), not the product of the two columns.
        if (!opcao2)
            t.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + rtl::FormatFloat(QStringLiteral(",0.00"), dec("VALOR_MULTA")) +
                                QStringLiteral(" diários, referentes a mora.");
        t.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
    if (opcao2)
        t.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");

    // Step 32: payer.
    t.Sacado.Nome = txt("NOME_CLIENTE");
    if (txt("TIPO_INSCRICAO") == QLatin1String("F")) {
        t.Sacado.TipoInscricao = TipoInscricao::PessoaFisica;
        t.Sacado.NumeroCPFCGC = dialogo ? Rotinas::CNPJNumerico(txt("CNPJ_CLIENTE")) : txt("CNPJ_CLIENTE");
    } else {
        t.Sacado.TipoInscricao = TipoInscricao::PessoaJuridica;
        t.Sacado.NumeroCPFCGC = Rotinas::CNPJNumerico(txt("CNPJ_CLIENTE"));
    }
    t.Sacado.Endereco.Rua = txt("ENDERECO");
    t.Sacado.Endereco.CEP = laser ? txt("CEP").left(8) : txt("CEP");
    t.Sacado.Endereco.Bairro = txt("BAIRRO");
    t.Sacado.Endereco.Cidade = txt("CIDADE");
    t.Sacado.Endereco.Estado = laser ? txt("UF").left(2) : txt("UF");

    const bool abatimento = TextoOpcional(ctx.Parametros, "DESCONTO_ABATIMENTO_BOLETO") == QLatin1String("1");
    t.DescontoAbatimento = abatimento && (dialogo || flags.ObservacaoValorAbatimento == 0) ? dec("DESCONTO_ABATIMENTO") : Decimal();

    if (!bancoCorrespondente.isEmpty() || num("IMPRIME_SACADOR_AVALISTA") == 1) {
        t.SacadoAvalista.Nome = txt("SACADOR_AVALISTA");
        t.SacadoAvalista.NumeroCPFCGC = dialogo ? Rotinas::CNPJNumerico(txt("CNPJ"))
                                                : montagemboleto::somenteDigitos(txt("SACADOR_AVALISTA_CNPJ")).rightJustified(14, QLatin1Char('0'));
    }
    if (TemLinha(ctx.ParametrosFinanceiro))
        t.ImprimeComprovanteEntrega =
            TextoOpcional(ctx.ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == QLatin1String("1") ? Opcao::Sim : Opcao::Nao;

    saida.LinhaDigitavel = t.CodigoBarra().LinhaDigitavel;
    saida.LocalPagamento = t.LocalPagamento.left(70);
    saida.LinhasInstrucao = LinhasInstrucaoBoleto(substituida, t.Instrucoes);
    t.EmissaoQrCode.Gerar = 0;
}

BoletoMontado MontaBoleto(TF_eDocImpressaoBoleto& servico, const ContextoMontagemBoleto& ctx, Titulo& titulo,
                          const std::function<void(const QVariant&, const QVariant&)>& avisoFaixa, bool* avisoHomologacao) {
    DataSet& q = *servico.Q_Impressao_Boleto_Laser;
    auto valor = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c)).Value(); };
    const QVariant bancoCorrespondente = valor("BANCO_CORRESPONDENTE");
    const QVariant contaCorrespondente = valor("SEQ_CONTA_CORRESPONDENTE");
    const QVariant contaDefault = valor("SEQ_CONTA_CORRENTE_DEFAULT");
    const AgenciaBoleto agencia = LeAgenciaBoleto(contaDefault, contaCorrespondente);

    BoletoMontado saida;
    const bool comCorrespondente = !bancoCorrespondente.isNull() && !bancoCorrespondente.toString().isEmpty();
    saida.BancoNN = comCorrespondente ? bancoCorrespondente : valor("CODIGO_BANCO");
    saida.SequencialConta = comCorrespondente ? contaCorrespondente : contaDefault;
    const ParametrosPix pix = LeParametrosPix(valor("EMPRESA_LOCAL"), saida.SequencialConta, valor("ID_ESPECIE_COBRANCA"));
    QString nossoNumero = servico.GeraNossoNumero();
    if (avisoFaixa) avisoFaixa(saida.BancoNN, saida.SequencialConta);
    if (q.FieldByName(QStringLiteral("UTILIZA_COBREBEMX")).AsInteger() == 1) {
        const QString nossoNumeroMontagem = nossoNumero;
        if (q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger() == 104) nossoNumero.remove(0, 1);
        // The component of a fresh title holds no correspondent bank: the title's own bank's text.
        const ObservacaoBanco obs = LeObservacaoBanco(valor("CODIGO_BANCO"), contaDefault);
        EntradaCobreBemX entrada{ctx.ParametrosFinanceiro, ctx.Parametros, ctx.Calculo_Mora, ctx.Calculo_Multa, nossoNumero,
                                 obs.Texto.isNull() ? QString() : servico.SubstituiObservacao(obs.Texto.toString(), obs.GerarPadraoVariaveis, 0),
                                 nossoNumeroMontagem, ctx, pix};
        std::unique_ptr<ContaCorrenteCobreBemX> cobreBemX;
        try {
            ImprimeBoletoCobreBemX(q, agencia, entrada, cobreBemX);
        } catch (const ErroCobreBemX& e) {
            if (servico.ImpressaoBoletoPelaTelaTituloReceber) throw ErroCobreBemX(e.message().trimmed());
            throw;
        }
        saida.NossoNumero = nossoNumero;
        saida.ImpressoCobreBemX = true;
        return saida;
    }

    const ObservacaoBanco observacao = LeObservacaoBanco(comCorrespondente ? bancoCorrespondente : valor("CODIGO_BANCO"), contaDefault);
    const int opcao = ctx.OpcaoValor;
    PreencheTituloBoleto(
        q, ctx, nossoNumero, agencia, observacao,
        [&](const QString& texto, int gerar) { return servico.SubstituiObservacao(texto, gerar, opcao); }, servico.Observacao, titulo,
        saida);

    FonteHomologacaoBoleto fonte{&q, ctx.ParametrosFinanceiro, ctx.Parametros, saida.ObservacaoBoleto, saida.PostoAgencia,
                                 saida.DadosAgenciaBoleto, avisoHomologacao};
    ValidaChaveHomologacaoBoleto(fonte);
    PreenchePixBoleto(q, pix, velmo::RetornaDataServidor(), titulo);
    if (titulo.EmissaoQrCode.Gerar == 1) {
        const auto& cobranca = titulo.GerarCobrancaImediataPix();
        saida.PixCopiaECola = cobranca.QrCode;
        saida.PixIdLocation = cobranca.idLocation;
        saida.PixIdTx = cobranca.IdTX;
        saida.PixChave = titulo.EmissaoQrCode.ChavePIX;
    }
    saida.CaminhoPdf = titulo.GerarPDF(QStringLiteral("X"), ctx.Origem, saida.MensagemInstrucao);
    return saida;
}

std::unique_ptr<platform::db::Sql> AbreConsultaLaser(const char* sql, const char* parametro, const QVariant& valor) {
    auto s = std::make_unique<platform::db::Sql>(QString::fromUtf8(sql));
    s->Bind(parametro, valor).Open();
    return s;
}

ContextoMontagemBoleto ContextoLaser(RotaBoleto rota, platform::db::DataSet& boleto, platform::db::DataSet& parametros,
                                     platform::db::DataSet& cedente, std::unique_ptr<platform::db::Sql>& financeiro,
                                     const QString& metodoFaturamento, const QString& calculoMora, const QString& calculoMulta) {
    financeiro = AbreConsultaLaser(Q_ParametrosFinanceiro_Dialogo_SQL, "CODIGO_EMPRESA",
                                   boleto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    ContextoMontagemBoleto ctx;
    ctx.Rota = rota;
    ctx.Parametros = &parametros;
    ctx.ParametrosFinanceiro = &financeiro->query();
    ctx.DadosCedente = &cedente;
    ctx.Metodo_Faturamento = metodoFaturamento;
    ctx.Calculo_Mora = calculoMora;
    ctx.Calculo_Multa = calculoMulta;
    return ctx;
}

}  // namespace slips
