#include "freight/U_Fretes_CTRC_Impressao.h"

#include <QDate>
#include <QDateTime>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"

namespace freight {

using platform::print::Fonte::comp17;
using platform::print::Fonte::comp20;
using platform::print::Fonte::normal;

const std::vector<PosicaoCTRC>& LayoutCTRC() {
    static const std::vector<PosicaoCTRC> layout{
        {3, 77, normal, "NUMERO_CTRC"},
        {6, 79, normal, "CODIGO_FRETE"},
        {7, 57, normal, "CIDADE_EMPRESA"},
        {7, 74, normal, "DIA"},
        {7, 78, normal, "MES"},
        {7, 81, normal, "ANO"},
        {9, 13, normal, "NOME_REMETENTE"},
        {10, 13, normal, "ENDERECO_REMETENTE"},
        {11, 13, normal, "CIDADE_REMETENTE"},
        {11, 65, normal, "UF_REMETENTE"},
        {12, 13, normal, "CPF_REMETENTE"},
        {12, 61, normal, "INSCRICAO_REMETENTE"},
        {14, 13, normal, "NOME_DESTINATARIO"},
        {15, 13, normal, "ENDERECO_DESTINATARIO"},
        {16, 13, normal, "CIDADE_DESTINATARIO"},
        {16, 65, normal, "UF_DESTINATARIO"},
        {17, 13, normal, "CPF_DESTINATARIO"},
        {17, 61, normal, "INSCRICAO_DESTINATARIO"},
        {19, 8, comp17, "NOME_CONSIGNATARIO"},
        {20, 8, comp17, "ENDERECO_CONSIGNATARIO"},
        {21, 8, comp17, "CIDADE_CONSIGNATARIO"},
        {22, 15, normal, "PAGO"},
        {22, 26, normal, "A_PAGAR"},
        {23, 18, comp17, "DOCUMENTOS_CONSIGNATARIO"},
        {23, 77, normal, "NUMERO_CTRC"},
        {27, 5, normal, "DESCRICAO_NATUREZA"},
        {27, 20, normal, "QTDE_VOLUMES"},
        {27, 29, normal, "ESPECIE"},
        {27, 47, normal, "PESO_FATURA"},
        {27, 57, normal, "M3_LITROS"},
        {27, 62, normal, "NOTA_SAIDA_TRANSPORTADA"},
        {27, 83, normal, "TOTAL_FATURA", true},
        {31, 5, normal, "MARCA_VEICULO"},
        {31, 25, normal, "PLACA"},
        {31, 55, normal, "CIDADE_PLACA", true},
        {31, 79, normal, "UF_PLACA", true},
        {35, 5, comp17, "PESO_FRETE"},
        {35, 16, normal, "VALOR_SUBTOTAL"},
        {35, 26, comp17, "VALOR_SEC_CAT"},
        {35, 29, comp17, "VALOR_DESPESAS"},
        {35, 32, comp17, "VALOR_PEDAGIO"},
        {35, 35, comp17, "VALOR_OUTROS"},
        {35, 44, normal, "VALOR_TOTAL"},
        {35, 59, normal, "BASE_CALCULO"},
        {35, 68, normal, "ALIQUOTA"},
        {35, 79, normal, "VALOR_ICMS"},
        {38, 6, normal, "CIDADE_COLETA"},
        {38, 46, normal, "CIDADE_ENTREGA"},
        {40, 59, comp20, "OBSERVACAO_1", false, true},
        {41, 57, comp20, "OBSERVACAO_2", false, true},
        {42, 57, comp20, "OBSERVACAO_3", false, true},
        {43, 57, comp20, "OBSERVACAO_4", false, true},
        {44, 57, comp20, "OBSERVACAO_5", false, true},
        {45, 57, comp20, "OBSERVACAO_6", false, true},
        {46, 57, comp20, "OBSERVACAO_7", false, true},
    };
    return layout;
}

namespace {

QString semQuebras(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

QString nomeResponsavelSeguro(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.toInt()) {
    case 0: return QStringLiteral("REMETENTE");
    case 1: return QStringLiteral("EXPEDIDOR");
    case 2: return QStringLiteral("RECEBEDOR");
    case 3: return QStringLiteral("DESTINATARIO");
    case 4: return QStringLiteral("EMITENTE CTE");
    case 5: return QStringLiteral("TOMADOR DO SERVICO");
    default: return {};
    }
}

}  // namespace

QString ObservacaoCTRC(const ColunaFrete& coluna) {
    auto texto = [&](const char* nome) { return coluna(QString::fromLatin1(nome)).toString(); };
    QString obs = semQuebras(texto("OBSERVACAO"));
    const struct {
        const char* rotulo;
        const char* coluna;
    } seguro[] = {{" RNTRC ", "NUMERO_RNTRC"}, {" SEGURADORA ", "SEGURADORA"},
                  {" APOLICE ", "NUMERO_APOLICE"}, {" AVERBACAO ", "AVERBACAO"}};
    for (const auto& s : seguro)
        if (!texto(s.coluna).trimmed().isEmpty()) obs += QString::fromLatin1(s.rotulo) + semQuebras(texto(s.coluna));
    if (!texto("SEGURADORA").trimmed().isEmpty())
        obs += QStringLiteral(" RESPONSAVEL SEGURO ") + nomeResponsavelSeguro(coluna(QStringLiteral("RESPONSAVEL_SEGURO")));
    return velmo::TextoEmUmaLinha(obs).trimmed();
}

ValoresCTRC ValoresCTRCDoFrete(const ColunaFrete& coluna, const QString& cidadeEmpresa,
                               const PropriedadeCTRC& remetente, const PropriedadeCTRC& destinatario) {
    auto texto = [&](const char* nome) { return coluna(QString::fromLatin1(nome)).toString(); };
    auto decimal = [&](const char* nome) {
        const QVariant v = coluna(QString::fromLatin1(nome));
        if (v.isNull() || !v.isValid()) return rtl::Decimal();
        if (v.typeId() == QMetaType::Double) return rtl::Decimal::fromDouble(v.toDouble());
        return rtl::Decimal::fromString(v.toString());
    };
    auto numero = [&](const char* nome, const char* mascara) {
        return rtl::FormatFloat(QString::fromLatin1(mascara), decimal(nome)).trimmed();
    };
    ValoresCTRC v;
    v[QStringLiteral("NUMERO_CTRC")] = numero("NUMERO_CTRC", "000000");
    v[QStringLiteral("CODIGO_FRETE")] = texto("CODIGO_FRETE");
    v[QStringLiteral("CIDADE_EMPRESA")] = cidadeEmpresa;
    const QVariant emissao = coluna(QStringLiteral("DATA_EMISSAO"));
    if (!emissao.isNull()) {
        const QString dia = emissao.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        v[QStringLiteral("DIA")] = dia.mid(0, 2);
        v[QStringLiteral("MES")] = dia.mid(3, 2);
        v[QStringLiteral("ANO")] = dia.mid(6, 4);
    }
    v[QStringLiteral("NOME_REMETENTE")] = texto("NOME_REMETENTE");
    const bool remRural = coluna(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")).toInt() == 1;
    v[QStringLiteral("ENDERECO_REMETENTE")] = remRural ? remetente.descricao : texto("END_REMETENTE");
    v[QStringLiteral("CIDADE_REMETENTE")] = remRural ? remetente.cidade : texto("CID_REMETENTE");
    v[QStringLiteral("UF_REMETENTE")] = remRural ? remetente.uf : texto("UF_REMETENTE");
    v[QStringLiteral("CPF_REMETENTE")] = remRural ? remetente.cpf : texto("CPF_CNPJ_REMETENTE");
    v[QStringLiteral("INSCRICAO_REMETENTE")] = remRural ? remetente.inscricao : texto("RG_INSC_REMETENTE");

    v[QStringLiteral("NOME_DESTINATARIO")] = texto("NOME_DESTINATARIO");
    const bool desRural = coluna(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")).toInt() == 1;
    // The delivery address typed on the bill comes before the entity's or the property's.
    auto entrega = [&](const char* propria, const char* daEntidade, const QString& daPropriedade) {
        const QString t = texto(propria);
        if (!t.isEmpty()) return t;
        return desRural ? daPropriedade : texto(daEntidade);
    };
    v[QStringLiteral("ENDERECO_DESTINATARIO")] = entrega("ENDERECO_DESTINATARIO", "END_DESTIN", destinatario.descricao);
    v[QStringLiteral("CIDADE_DESTINATARIO")] = entrega("CIDADE_DESTINATARIO", "CID_DESTIN", destinatario.cidade);
    v[QStringLiteral("UF_DESTINATARIO")] = entrega("UF_DESTINATARIO", "UF_DESTIN", destinatario.uf);
    v[QStringLiteral("CPF_DESTINATARIO")] = desRural ? destinatario.cpf : texto("CPF_CNPJ_DESTINATARIO");
    v[QStringLiteral("INSCRICAO_DESTINATARIO")] = desRural ? destinatario.inscricao : texto("RG_INSC_DESTINATARIO");

    v[QStringLiteral("NOME_CONSIGNATARIO")] = texto("NOME_CONSIGNATARIO").left(48);
    v[QStringLiteral("ENDERECO_CONSIGNATARIO")] = texto("ENDERECO_CONSIGNATARIO").left(48);
    v[QStringLiteral("CIDADE_CONSIGNATARIO")] = texto("CIDADE_CONSIGNATARIO").left(48) + QStringLiteral(" - ") + texto("UF_CONSIGNATARIO");
    if (coluna(QStringLiteral("QUEMPAGA")).toInt() == 0)
        v[QStringLiteral("PAGO")] = QStringLiteral("X");
    else
        v[QStringLiteral("A_PAGAR")] = QStringLiteral("X");
    QString documentos;
    if (!texto("CPF_CNPJ_CONSIGNATARIO").isEmpty()) documentos += QStringLiteral("CNPJ:") + texto("CPF_CNPJ_CONSIGNATARIO");
    if (!texto("RG_INSC_CONSIGNATARIO").isEmpty()) documentos += QStringLiteral(" I.E.:") + texto("RG_INSC_CONSIGNATARIO");
    v[QStringLiteral("DOCUMENTOS_CONSIGNATARIO")] = documentos;

    v[QStringLiteral("DESCRICAO_NATUREZA")] = texto("DESCRICAO_NATUREZA");
    v[QStringLiteral("QTDE_VOLUMES")] = numero("QTDE_VOLUMES", "0");
    v[QStringLiteral("ESPECIE")] = texto("ESPECIE");
    v[QStringLiteral("PESO_FATURA")] = numero("PESO_FATURA", "0.00");
    v[QStringLiteral("M3_LITROS")] = texto("M3_LITROS");
    v[QStringLiteral("NOTA_SAIDA_TRANSPORTADA")] = numero("NOTA_SAIDA_TRANSPORTADA", "000000");
    v[QStringLiteral("TOTAL_FATURA")] = numero("TOTAL_FATURA", "0.00");
    v[QStringLiteral("MARCA_VEICULO")] = texto("MARCA_VEICULO");
    v[QStringLiteral("PLACA")] = texto("PLACA");
    v[QStringLiteral("CIDADE_PLACA")] = texto("CIDADE_PLACA");
    v[QStringLiteral("UF_PLACA")] = texto("UF_PLACA");
    for (const char* c : {"PESO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO",
                          "VALOR_OUTROS", "VALOR_TOTAL"})
        v[QString::fromLatin1(c)] = numero(c, "0.00");
    // Exempt bills leave the ICMS boxes blank.
    if (decimal("ALIQUOTA") > rtl::Decimal()) {
        v[QStringLiteral("BASE_CALCULO")] = numero("BASE_CALCULO", "0.00");
        v[QStringLiteral("ALIQUOTA")] = numero("ALIQUOTA", "0.0");
        v[QStringLiteral("VALOR_ICMS")] = numero("VALOR_ICMS", "0.00");
    }
    v[QStringLiteral("CIDADE_COLETA")] = texto("CIDADE_COLETA");
    v[QStringLiteral("CIDADE_ENTREGA")] = texto("CIDADE_ENTREGA");
    const QString obs = ObservacaoCTRC(coluna);
    v[QStringLiteral("OBSERVACAO_1")] = obs.mid(0, 54);
    for (int i = 0; i < 6; ++i) v[QStringLiteral("OBSERVACAO_%1").arg(i + 2)] = obs.mid(54 + 56 * i, 56);
    return v;
}

void ImprimeCTRC(platform::print::DotMatrixPrinter& impressora, const ValoresCTRC& valores) {
    using platform::print::LinhasPorPolegada;
    bool oito = false;
    for (const PosicaoCTRC& p : LayoutCTRC()) {
        const QString t = valores.value(QString::fromLatin1(p.valor));
        if (t.isEmpty()) continue;
        if (p.oitoLpp != oito) {
            oito = p.oitoLpp;
            impressora.MudaLinhasPorPolegada(oito ? LinhasPorPolegada::Oito : LinhasPorPolegada::Seis);
        }
        if (p.direita)
            impressora.ImpD(p.linha, p.coluna, t, p.fonte);
        else
            impressora.ImpF(p.linha, p.coluna, t, p.fonte);
    }
    if (oito) impressora.MudaLinhasPorPolegada(LinhasPorPolegada::Seis);
}

bool EscreveRelacaoManifesto(platform::print::DotMatrixPrinter& r, platform::db::DataSet& q, const QString& cidadeEmpresa) {
    using platform::print::Fonte::comp12;
    using platform::print::Fonte::comp17;
    auto campo = [&q](const char* n) -> platform::db::Field& { return q.FieldByName(QString::fromLatin1(n)); };
    const QDate hoje = QDate::currentDate();
    const QString dia = hoje.toString(QStringLiteral("dd")), ano = hoje.toString(QStringLiteral("yyyy"));
    const QString mes = Rotinas::NomeMes(hoje.month()).toUpper();
    auto cabecalho = [&] {
        r.ImpF(1, 1, QStringLiteral(" "), comp12);
        r.ImpF(3, 60, QStringLiteral("PLACA:"), comp17);
        r.ImpF(3, 68, campo("PLACA").AsString(), comp17);
        r.ImpF(4, 123, campo("CIDADE_EMPRESA").AsString(), comp17);
        r.ImpF(4, 151, rtl::FormatFloat(QStringLiteral("000000"), campo("NUMERO_MANIFESTO").AsDecimal()), comp12);
        r.ImpF(5, 122, dia, comp17);
        r.ImpF(5, 125, QStringLiteral("DE"), comp17);
        r.ImpF(5, 128, mes, comp17);
        r.ImpF(5, 141, QStringLiteral("DE"), comp17);
        r.ImpF(5, 144, ano, comp17);
    };
    auto rodape = [&](const QString& observacao) {
        r.ImpF(45, 2, observacao, comp17);
        r.ImpF(45, 114, cidadeEmpresa, comp17);
        r.ImpF(45, 131, QStringLiteral(" / "), comp17);
        r.ImpF(45, 134, dia, comp17);
        r.ImpF(45, 137, QStringLiteral("DE"), comp17);
        r.ImpF(45, 140, mes, comp17);
        r.ImpF(45, 150, QStringLiteral("DE"), comp17);
        r.ImpF(45, 153, ano, comp17);
    };
    bool linhas = false;
    int linha = 0;  // 0: a page is to begin
    QString observacao;
    for (; !q.Eof(); q.Next()) {
        linhas = true;
        if (linha == 0) {
            cabecalho();
            linha = 9;
        }
        r.ImpF(linha, 2, campo("NUMERO_CTRC").AsString(), comp17);
        r.ImpF(linha, 17, campo("SERIE_CONHECIMENTO").AsString(), comp17);
        r.ImpF(linha, 25, campo("NOTA_SAIDA").AsString(), comp17);
        r.ImpF(linha, 39, campo("SERIE_NOTA").AsString(), comp17);
        r.ImpD(linha, 58, rtl::FormatFloat(QStringLiteral("0.00"), campo("VALOR_TOTAL").AsDecimal()), comp17);
        r.ImpF(linha, 65, campo("EMPRESA").AsString(), comp17);
        r.ImpF(linha, 115, campo("CLIENTE").AsString(), comp17);
        observacao = campo("OBSERVACAO").AsString();
        if (++linha > 41) {
            rodape(observacao);
            r.Novapagina();
            linha = 0;
        }
    }
    // A full last page already has its footer.
    if (linha != 0) rodape(observacao);
    return linhas;
}

}  // namespace freight
