/*
 * Fills the placeholders of a slip's observation text one after another, each step working on the
 * text the step before returned. Both chains begin with comunsInicio, which looks up note, order,
 * customer and agent by the title's sequence; the later placeholders read ValoresObservacao and
 * need no database. Each replacement goes through substitui, which turns an exception into an
 * unchanged text, so one bad value leaves its own placeholder standing while the others are still
 * filled in.
 */
#include "slips/U_ObservacaoBoleto.h"

#include <functional>

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Format.h"
#include "slips/U_EdocImpressaoBoleto_SQL.h"

namespace slips {

using rtl::Decimal;

namespace {

// An operation whose value cannot be had leaves the text as it was.
QString substitui(const QString& texto, const QString& marcador, const std::function<QString()>& valor) {
    // valor is a callback so that nothing is computed, and no query runs, for a placeholder the
    // text does not hold.
    if (!texto.contains(marcador)) return texto;
    try {
        QString t = texto;
        return t.replace(marcador, valor());
    } catch (...) {
        return texto;
    }
}

// Under a savepoint: a failed look-up must not abort the caller's open transaction.
QString consulta(const char* sql, const QVariant& titulo, const char* coluna) {
    QString valor;
    platform::db::EmSavepoint(platform::db::Database::byName(QStringLiteral("Data_Base")), QStringLiteral("velmo_obs_boleto"), [&] {
        platform::db::Sql s(QString::fromUtf8(sql));
        auto& q = s.Bind("SEQUENCIAL_TITULO_RECEBER", titulo).Open();
        valor = q.IsEmpty() ? QString() : q.FieldByName(QString::fromLatin1(coluna)).AsString();
    });
    return valor;
}

QString doisDecimais(const Decimal& v) { return rtl::FormatFloat(QStringLiteral("####0.00"), v); }

QString data(const QString& texto) {
    // An empty date removes the placeholder. A text that StrToDate rejects with an exception
    // leaves it visible instead, through the catch in substitui.
    if (texto.trimmed().isEmpty()) return QString();
    return rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), rtl::StrToDate(texto.trimmed()));
}

QString comunsInicio(QString t, const ValoresObservacao& v) {
    t = SubstituiNumeroNota(t, v.SequencialTitulo);
    t = SubstituiNumeroPedido(t, v.SequencialTitulo);
    return SubstituiCodigoClienteAgente(t, v.SequencialTitulo);
}

}  // namespace

QString FraseAbatimento(const Decimal& v) {
    return QStringLiteral(" Conceder Abatimento de R$") + rtl::FormatFloat(QStringLiteral(",0.00"), v) +
           QStringLiteral(" sobre o Valor do Título");
}

QString SubstituiNumeroNota(const QString& texto, const QVariant& sequencialTitulo) {
    return substitui(texto, QStringLiteral("<numero nota>"), [&] { return consulta(NumeroNota_SQL, sequencialTitulo, "NOTA_SAIDA"); });
}

QString SubstituiNumeroPedido(const QString& texto, const QVariant& sequencialTitulo) {
    return substitui(texto, QStringLiteral("<numero pedido>"),
                     [&] { return consulta(NumeroPedido_SQL, sequencialTitulo, "NUMERO_PEDIDO"); });
}

QString SubstituiCodigoClienteAgente(const QString& texto, const QVariant& sequencialTitulo) {
    QString t = substitui(texto, QStringLiteral("<codigo cliente>"),
                          [&] { return consulta(CodigoClienteAgente_SQL, sequencialTitulo, "CODIGO_CLIENTE"); });
    // Runs the same query a second time for its other column, so each of the two placeholders
    // fails or succeeds alone.
    return substitui(t, QStringLiteral("<codigo agente>"),
                     [&] { return consulta(CodigoClienteAgente_SQL, sequencialTitulo, "CODIGO_REPRESENTANTE"); });
}

QString ObservacaoDialogo(const QString& texto, const ValoresObservacao& v, FlagsObservacao& flags) {
    QString t = comunsInicio(texto, v);
    // Read before the replacement, which removes the marker. The flag stays 1 even when the rebate
    // is zero and the phrase comes out empty.
    flags.ObservacaoValorAbatimento = t.contains(QStringLiteral("<valor abatimento>")) ? 1 : 0;
    t = substitui(t, QStringLiteral("<valor abatimento>"),
                  [&] { return v.DescontoAbatimento > Decimal() ? FraseAbatimento(v.DescontoAbatimento) : QString(); });
    return substitui(t, QStringLiteral("<valor_multa>"), [&] { return rtl::FloatToStr(v.ValorMulta); });
}

QString ObservacaoBoleto(const QString& texto, const ValoresObservacao& v, int gerarPadrao, int opcaoValor,
                         FlagsObservacao& flags) {
    QString t = comunsInicio(texto, v);
    flags.ObservacaoValorAbatimento = t.contains(QStringLiteral("<valor abatimento>")) ? 1 : 0;
    t = substitui(t, QStringLiteral("<valor abatimento>"), [&] {
        // Without standard phrases the bare amount goes in, zero included. With them, a rebate of
        // 10 gives the whole phrase only while opcaoValor is 0; otherwise the placeholder
        // vanishes.
        if (gerarPadrao != 1) return rtl::FormatFloat(QStringLiteral(",0.00"), v.DescontoAbatimento);
        return v.DescontoAbatimento > Decimal() && opcaoValor == 0 ? FraseAbatimento(v.DescontoAbatimento) : QString();
    });
    t = substitui(t, QStringLiteral("<valor_multa>"), [&] { return doisDecimais(v.ValorMulta); });
    flags.ObservacaoDiasProtesto = t.contains(QStringLiteral("<dias protesto>")) ? 1 : 0;
    t = substitui(t, QStringLiteral("<dias protesto>"), [&] {
        const QString dias = rtl::FloatToStr(v.DiasProtesto);
        // For 5 days the standard phrase reads "Sujeito a Protesto após 5 dias do Vencimento",
        // without it just "5"; 0 days give an empty text or "0".
        if (gerarPadrao != 1) return dias;
        return v.DiasProtesto > 0 ? QStringLiteral("Sujeito a Protesto após ") + dias + QStringLiteral(" dias do Vencimento") : QString();
    });
    t = substitui(t, QStringLiteral("<valor multa>"), [&] { return doisDecimais(v.ValorMulta); });
    // Multa serves two spellings, "<multa>" and "<percentual multa>"; the fine's amount is
    // ValorMulta, which also has two.
    t = substitui(t, QStringLiteral("<multa>"), [&] { return doisDecimais(v.Multa); });
    t = substitui(t, QStringLiteral("<percentual multa>"), [&] { return doisDecimais(v.Multa); });
    t = substitui(t, QStringLiteral("<valor mora diaria>"), [&] { return doisDecimais(v.MoraDiaria); });
    t = substitui(t, QStringLiteral("<percentual mora diaria>"), [&] { return doisDecimais(v.PercentualMoraDiaria); });
    t = substitui(t, QStringLiteral("<valor desconto>"), [&] { return doisDecimais(v.ValorDesconto); });
    t = substitui(t, QStringLiteral("<percentual desconto>"), [&] { return doisDecimais(v.Desconto); });
    t = substitui(t, QStringLiteral("<data desconto>"), [&] { return data(v.DataDesconto); });
    return substitui(t, QStringLiteral("<data protesto>"), [&] { return data(v.DataProtesto); });
}

}  // namespace slips
