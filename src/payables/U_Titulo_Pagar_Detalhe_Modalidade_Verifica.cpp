#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Verifica.h"

#include <algorithm>
#include <initializer_list>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"

namespace payables::modalidade {

namespace {

QString texto(platform::db::DataSet& d, const char* coluna) {
    platform::db::Field* f = d.FindField(QString::fromLatin1(coluna));
    return f ? f->AsString().trimmed() : QString();
}
int numero(platform::db::DataSet& d, const char* coluna) { return texto(d, coluna).toInt(); }
void poe(platform::db::DataSet& d, const char* coluna, const QVariant& v) {
    if (platform::db::Field* f = d.FindField(QString::fromLatin1(coluna))) f->SetValue(v);
}
bool entre(int v, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }
bool algumVazio(platform::db::DataSet& d, std::initializer_list<const char*> colunas) {
    return std::any_of(colunas.begin(), colunas.end(), [&d](const char* c) { return texto(d, c).isEmpty(); });
}
QString duasLinhas(const char* primeira, const char* segunda) {
    return QString::fromUtf8(primeira) + QStringLiteral("\r\n") + QString::fromUtf8(segunda);
}
RecusaPagamento aviso(const QString& m, const char* coluna = "") { return {m, QString::fromLatin1(coluna), true}; }
RecusaPagamento erro(const QString& m, const char* coluna = "") { return {m, QString::fromLatin1(coluna), false}; }

// The PIX account kinds of the supplier register ("1", "2") in the banks' two digits.
void alargaTipoConta(platform::db::DataSet& d) {
    const QString t = texto(d, "TIPO_CONTA");
    if (t == QLatin1String("1") || t == QLatin1String("2")) poe(d, "TIPO_CONTA", QStringLiteral("0") + t);
}

RecusaPagamento chaveMarcadaSemChave(platform::db::DataSet& d) {
    if (!texto(d, "TIPO_CHAVE").isEmpty() && texto(d, "CHAVE_PIX").isEmpty())
        return aviso(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."), "CHAVE_PIX");
    return {};
}

// The e-mail and CPF/CNPJ keys by the one key rule every PIX page uses.
RecusaPagamento formatoChave(platform::db::DataSet& d) {
    const QString tipo = texto(d, "TIPO_CHAVE");
    if (tipo != QLatin1String("02") && tipo != QLatin1String("03")) return {};
    if (const QString m = RecusaChavePix(tipo, texto(d, "CHAVE_PIX")); !m.isEmpty()) return erro(m, "CHAVE_PIX");
    return {};
}

RecusaPagamento pixBradesco(platform::db::DataSet& d, int modalidade) {
    if (modalidade == 45) {
        if (RecusaPagamento r = chaveMarcadaSemChave(d); !r.mensagem.isEmpty()) return r;
        if (RecusaPagamento r = formatoChave(d); !r.mensagem.isEmpty()) return r;
        alargaTipoConta(d);
        if (algumVazio(d, {"TIPO_CHAVE", "CHAVE_PIX", "TIPO_CONTA", "FINALIDADE_DOC"}))
            return aviso(duasLinhas("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                                    "modalidade 45.",
                                    "Favor Verificar!"));
    } else if (modalidade == 47) {
        alargaTipoConta(d);
        if (algumVazio(d, {"PIX_QRCODE", "TIPO_CONTA", "FINALIDADE_DOC"}))
            return aviso(duasLinhas("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.",
                                    "Favor Verificar!"));
    }
    return {};
}

RecusaPagamento pixItau(platform::db::DataSet& d, int modalidade) {
    if (modalidade == 45) {
        if (RecusaPagamento r = chaveMarcadaSemChave(d); !r.mensagem.isEmpty()) return r;
        alargaTipoConta(d);
        if (RecusaPagamento r = formatoChave(d); !r.mensagem.isEmpty()) return r;
        if (algumVazio(d, {"TIPO_CHAVE", "CHAVE_PIX", "FINALIDADE_DOC"}))
            return aviso(duasLinhas("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.",
                                    "Favor Verificar!"));
    } else if (modalidade == 47) {
        alargaTipoConta(d);
        if (algumVazio(d, {"PIX_QRCODE", "FINALIDADE_DOC"}))
            return aviso(duasLinhas("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.", "Favor Verificar!"));
    }
    return {};
}

// The slip's bar code and dates a bar-coded payment ("11") needs.
RecusaPagamento dadosBoleto(platform::db::DataSet& d) {
    if (texto(d, "CODIGO_BARRA_BOLETO").isEmpty())
        return erro(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."), "CODIGO_BARRA_BOLETO");
    const auto semData = [&d](const char* c) {
        platform::db::Field* f = d.FindField(QString::fromLatin1(c));
        return !f || f->IsNull() || !f->AsDateTime().isValid() || f->AsDateTime().date().year() <= 1899;
    };
    if (semData("DATA_VENCIMENTO_BOLETO"))
        return erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), "DATA_VENCIMENTO_BOLETO");
    if (semData("DATA_PAGAMENTO_BOLETO"))
        return erro(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), "DATA_PAGAMENTO_BOLETO");
    return {};
}

rtl::Decimal centavos(platform::db::DataSet& d, const char* coluna) {
    platform::db::Field* f = d.FindField(QString::fromLatin1(coluna));
    return f && !f->IsNull() ? f->AsDecimal().roundHalfAwayFromZero(2) : rtl::Decimal();
}

}  // namespace

RecusaPagamento ValidaDocumentoFavorecido(platform::db::DataSet& linha) {
    if (velmo::RetornaConfig(QStringLiteral("validar_cnpj_cpf")).toInt() != 1) return {};
    const QString documento = texto(linha, "CNPJ_CPF_FAVORECIDO");
    if (texto(linha, "RAZAO_SOCIAL_FAVORECIDO").isEmpty() && documento.isEmpty()) return {};
    QString digitos = documento;
    digitos.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    if (texto(linha, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        if (digitos.size() != 14 || !velmo::ValidaCNPJ(documento)) return erro(QStringLiteral("CNPJ do Favorecido inválido !"), "CNPJ_CPF_FAVORECIDO");
    } else if (digitos.size() != 11 || !velmo::ValidaCNPJ(documento)) {
        return erro(QStringLiteral("CPF do Favorecido inválido !"), "CNPJ_CPF_FAVORECIDO");
    }
    return {};
}

RecusaPagamento VerificaBancoPagamento(platform::db::DataSet& linha) {
    const int banco = numero(linha, "CODIGO_BANCO_MODALIDADE");
    const int modalidade = numero(linha, "MODALIDADE_PAGAMENTO");
    switch (banco) {
    case 237:
        if (RecusaPagamento r = pixBradesco(linha, modalidade); !r.mensagem.isEmpty()) return r;
        return ValidaDocumentoFavorecido(linha);
    case 399:
        return numero(linha, "FINALIDADE_DOC") == 22 ? RecusaPagamento{} : ValidaDocumentoFavorecido(linha);
    case 1:
        return entre(modalidade, {11, 16, 17, 18, 21, 22, 23, 24}) ? RecusaPagamento{} : ValidaDocumentoFavorecido(linha);
    case 275:
        return entre(modalidade, {16, 17, 18, 22, 23, 24, 25, 26, 27}) ? RecusaPagamento{} : ValidaDocumentoFavorecido(linha);
    case 409:
        return entre(modalidade, {5, 6, 7}) ? RecusaPagamento{} : ValidaDocumentoFavorecido(linha);
    case 341:
        if (!entre(modalidade, {16, 17, 18, 19, 22, 25, 27, 28}))
            if (RecusaPagamento r = ValidaDocumentoFavorecido(linha); !r.mensagem.isEmpty()) return r;
        return pixItau(linha, modalidade);
    default:
        return {};
    }
}

RecusaPagamento VerificaRegrasBanco(platform::db::DataSet& linha, platform::db::DataSet& titulo, const QString& leiautePagfor) {
    const int banco = numero(linha, "CODIGO_BANCO_MODALIDADE");
    const int recebedor = numero(linha, "CODIGO_BANCO_FORNECEDOR");
    const QString modalidade = texto(linha, "MODALIDADE_PAGAMENTO");
    const auto modalidadeEntre = [&modalidade](std::initializer_list<const char*> codigos) {
        return std::any_of(codigos.begin(), codigos.end(), [&modalidade](const char* c) { return modalidade == QLatin1String(c); });
    };
    // A slip read for another amount than the title's, unless Santander receives it.
    if (recebedor != 33) {
        const rtl::Decimal documento = centavos(linha, "VALOR_DOCUMENTO");
        if (documento > rtl::Decimal() && documento != centavos(titulo, "VALOR") && documento != centavos(titulo, "VALOR_ABERTO") &&
            documento != centavos(titulo, "VALOR_ATUALIZADO"))
            return aviso(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"),
                         "DESCRICAO_MODALIDADE");
    }
    // Bradesco's account digits from the bare numbers.
    if (recebedor == 237 && modalidade == QLatin1String("31")) {
        const QString conta = texto(linha, "CONTA_CORRENTE_FORNECEDOR");
        if (conta.contains(QLatin1Char('.')) || conta.contains(QLatin1Char('-')))
            return aviso(QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                         QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"),
                         "CONTA_CORRENTE_FORNECEDOR");
        poe(linha, "DIGITO_AGENCIA_FORNECEDOR", Rotinas::DigitoVerificador7(texto(linha, "CODIGO_AGENCIA_FORNECEDOR")));
        poe(linha, "DIGITO_CONTA_FORNECEDOR", Rotinas::DigitoVerificador7(conta));
    }
    if (texto(linha, "CODIGO_BANCO_MODALIDADE").isEmpty()) return erro(QStringLiteral("É necessário informar o Banco! "), "CODIGO_BANCO_MODALIDADE");
    if (banco == 399) {
        if (modalidadeEntre({"01", "02", "05", "07", "34", "30"}) && recebedor != banco)
            return aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        if (modalidadeEntre({"03", "31"}) && recebedor == banco)
            return aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
    }
    if (banco == 409 && modalidadeEntre({"02", "03", "04"}) && recebedor != 409)
        return aviso(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
    if (banco == 33 && !modalidadeEntre({"11", "30", "31"}) && !texto(linha, "CODIGO_BARRA_BOLETO").isEmpty()) poe(linha, "CODIGO_BARRA_BOLETO", QVariant());
    if (banco == 237 && leiautePagfor == QLatin1String("CNAB 240")) {
        if (texto(linha, "CODIGO_BANCO").isEmpty()) poe(linha, "CODIGO_BANCO", banco);
        if (modalidade == QLatin1String("11"))
            if (RecusaPagamento r = dadosBoleto(linha); !r.mensagem.isEmpty()) return r;
    }
    if (banco == 756) {
        if (RecusaPagamento r = ValidaDocumentoFavorecido(linha); !r.mensagem.isEmpty()) return r;
        if (texto(linha, "CODIGO_BANCO").isEmpty()) poe(linha, "CODIGO_BANCO", banco);
        if (modalidade == QLatin1String("11"))
            if (RecusaPagamento r = dadosBoleto(linha); !r.mensagem.isEmpty()) return r;
        if (modalidade != QLatin1String("16"))
            for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                if (!texto(linha, c).isEmpty()) poe(linha, c, QVariant());
    }
    return {};
}

}  // namespace payables::modalidade
