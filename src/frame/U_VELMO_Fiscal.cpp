// Fiscal, document and business-rule helpers.
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"

using platform::db::Sql;
using rtl::Decimal;
using rtl::Rounding;

namespace velmo {

namespace {

// A part of an access key read as a number; anything but digits is a conversion error.
long long keyNumber(const QString& part) {
    bool ok = false;
    const long long n = part.toLongLong(&ok);
    if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(part));
    return n;
}

// Strips the mask and fills with zeros on the left: "12.345-6" at width 11 gives "00000123456".
// Longer digit strings are not cut. Text without a digit throws, so an empty field does not turn
// into a row of zeros.
QString digitsPadded(const QString& texto, int largura) {
    const QString d = Rotinas::SomenteNumeros(texto);
    if (d.isEmpty()) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto));
    return d.rightJustified(largura, u'0');
}

// Null counts as zero. The value travels as text to keep its exact decimals.
Decimal decimalOf(const platform::db::Field& f) {
    return f.IsNull() ? Decimal() : Decimal::fromString(f.AsNumericText());
}

// Rounds once, after the division: 18 percent of 200.00 is 36.00. A half goes to the even digit,
// so 0.125 becomes 0.12 at two places.
Decimal percentOf(const Decimal& valor, const Decimal& percentual, int casas) {
    return (valor * percentual).divide(Decimal(100), casas, Rounding::HalfEven);
}

}  // namespace

// Returns the same text in mensagens and as the result; empty means that the key is accepted.
// Counting from 0, the key holds the state at 0, year at 2, month at 4, issuer at 6, model at 20,
// series at 22, number at 25 and the check digit at 43.
QString ValidaChaveAcesso(const QString& chave, int codigoEstado, const QString& cnpjEmitente,
                          const QDate& dataEmissao, int modelo, int serie, long long numero,
                          const QString& cnpjAceito, QString& mensagens) {
    mensagens.clear();
    if (chave.size() != 44) {
        mensagens = QStringLiteral("Chave de Acesso deve possuir 44 dígitos\n");
        return mensagens;
    }
    // The check digit is tested before the parts are read, so a mistyped key gives this one
    // message and not a list of misleading differences.
    if (Rotinas::Modulo11(chave.left(43), 9, false) != chave.mid(43, 1)) {
        mensagens = QStringLiteral("Chave de Acesso Inválida!\n");
        return mensagens;
    }
    // Without an issuer the caller wants just the length and check digit tested; the remaining
    // arguments are ignored.
    if (cnpjEmitente.isEmpty()) return mensagens;

    // Differences are collected, not returned one by one, so the user sees all of them in one
    // message.
    QString m;
    if (keyNumber(chave.mid(0, 2)) != codigoEstado) m += QStringLiteral("   Estado inválido\n");
    if (chave.mid(4, 2) != dataEmissao.toString(QStringLiteral("MM"))) m += QStringLiteral("   Mês Inválido\n");
    if (chave.mid(2, 2) != dataEmissao.toString(QStringLiteral("yy"))) m += QStringLiteral("   Ano Inválido\n");
    // The issuer is compared only when the caller gives a second accepted CNPJ/CPF: the key must
    // then carry one of the two. Callers that need the typed issuer alone check it themselves.
    // The tax authority's own series 890-899 carry its CNPJ instead.
    const QString emitente = chave.mid(6, 14);
    const long long serieChave = keyNumber(chave.mid(22, 3));
    // An 11-digit CPF gets three zeros in front to fill the 14 places of the key. Both arguments
    // must come without a mask, since a masked number would not match.
    const bool confereEmitente = cnpjAceito.isEmpty() || emitente == cnpjEmitente.rightJustified(14, u'0') ||
                                 emitente == cnpjAceito.rightJustified(14, u'0');
    if (!confereEmitente && (serieChave < 890 || serieChave > 899)) m += QStringLiteral("   CNPJ/CPF inválido\n");
    if (keyNumber(chave.mid(20, 2)) != modelo) m += QStringLiteral("   Modelo inválido\n");
    if (serieChave != serie) m += QStringLiteral("   Série inválida\n");
    if (keyNumber(chave.mid(25, 9)) != numero) m += QStringLiteral("   Número inválido\n");
    if (!m.isEmpty())
        mensagens = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n") + m +
                    QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
    return mensagens;
}

// Rewrites texto in place and gives the same text in formatado and as the result: "12345678000195"
// becomes "12.345.678/0001-95". Text that has no digits throws EConvertError from digitsPadded.
QString FormataCNPJ(QString& texto, QString& formatado) {
    // An alphanumeric CNPJ keeps its letters; any other text keeps its digits.
    static const QRegularExpression alfanumerico(QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$"));
    const QString semMascara = texto.trimmed().toUpper().remove(QRegularExpression(QStringLiteral("[./-]")));
    // The pattern wants all 14 places, so a shorter number goes through digitsPadded and gains its
    // leading zeros there.
    const QString d = alfanumerico.match(semMascara).hasMatch() ? semMascara : digitsPadded(texto, 14);
    formatado = d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
    texto = formatado;
    return formatado;
}

// Same contract as FormataCNPJ, at 11 digits: "1234567890" is filled to "01234567890" and becomes
// "012.345.678-90".
QString FormataCPF(QString& texto, QString& formatado) {
    const QString d = digitsPadded(texto, 11);
    formatado = d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
    texto = formatado;
    return formatado;
}

bool ValidaCNPJ(const QString& cnpj) {
    Sql consulta(QString::fromUtf8(ValidaCNPJ_SQL));
    auto& q = consulta.Bind("cnpj", cnpj).Open();
    // The query does the checking and answers "N" for a refusal; another answer counts as valid.
    // The all-nines number is refused here, and in its masked form.
    return q.Fields(0).AsString() != QLatin1String("N") && cnpj != QLatin1String("99.999.999/9999-99");
}

// Corrects the cents lost when each item's share was rounded. With 10.00 on the note, DESCONTO at
// 6.66 and this item's share at 3.33, the difference is 0.01 and the share becomes 3.34. Expenses
// are treated the same way.
void AjustaRateioDescontoAcrescimo(Decimal& descontoRateado, Decimal& despesasRateadas, int /*naoUsado*/,
                                   long long idNota, long long idItem, const Decimal& despesasNota,
                                   const Decimal& descontoNota, const Decimal& valorItem) {
    if (descontoNota <= Decimal() && despesasNota <= Decimal()) return;
    Sql consulta(QString::fromUtf8(AjustaRateioDescontoAcrescimo_SQL));
    auto& q = consulta.Bind("nota", idNota).Bind("item", idItem).Open();
    if (q.FieldByName(QStringLiteral("OUTROS")).AsInteger() == 0) return;   // one item: nothing to spread
    const Decimal difDesconto = descontoNota - (decimalOf(q.FieldByName(QStringLiteral("DESCONTO"))) + descontoRateado);
    const Decimal difDespesas = despesasNota - (decimalOf(q.FieldByName(QStringLiteral("DESPESAS"))) + despesasRateadas);
    if (difDesconto.isZero() && difDespesas.isZero()) return;
    // The remainder goes to the note's item of largest value.
    if (valorItem < decimalOf(q.FieldByName(QStringLiteral("MAIOR")))) return;
    // The differences carry their sign, so shares that together exceed the note's amount are
    // brought down here.
    descontoRateado += difDesconto;
    despesasRateadas += difDespesas;
}

// Works in fixed steps: share the note's discount and expenses out to the item, build the base,
// then take the tax from it. base is both input and output, and an incoming nonzero base is kept
// unless recalculaBase is 1. For an untaxed item the rate and reduction also come back as zero.
void CalculaICMS(Decimal& aliquota, Decimal& reducao, Decimal& base, const Decimal& descontoNota,
                 const Decimal& valorItem, const Decimal& totalNota, const Decimal& despesasNota,
                 const Decimal& freteItem, const Decimal& ipiItem, int tipoTributacao, int ajustaArredondamento,
                 Decimal& descontoRateado, Decimal& despesasRateadas, Decimal& valorIcms, int recalculaBase,
                 int calculaValor, long long idNota, long long idItem, int ignoraDesconto, int tributacao2,
                 const Decimal& percentualReducaoValor, const Decimal& acrescimoValor, int usaValorFixo,
                 const Decimal& valorFixo, const QVariant* paisEmpresa) {
    descontoRateado = Decimal();
    despesasRateadas = Decimal();
    const Decimal v = valorItem + acrescimoValor;
    // A note with no products nor services has no share to give its items.
    if (descontoNota > Decimal() && !totalNota.isZero())
        descontoRateado = (v * descontoNota).divide(totalNota, 2, Rounding::HalfEven);
    // The item's share is proportional to its value: with v 300, a note total of 1000 and expenses
    // of 50 it is 15.00.
    if (despesasNota > Decimal() && !totalNota.isZero())
        despesasRateadas = (v * despesasNota).divide(totalNota, 2, Rounding::HalfEven);
    // Has to run before somaBase is called, because that lambda reads the shares by reference and
    // must see the corrected ones.
    if (ajustaArredondamento == 1)
        AjustaRateioDescontoAcrescimo(descontoRateado, despesasRateadas, ignoraDesconto, idNota, idItem, despesasNota,
                                      descontoNota, v);

    // The fixed value replaces the item's value in the base, while the shares above still come
    // from v. With v 100, IPI 10, expenses 5, freight 8 and discount 3 the sum is 120; with
    // ignoraDesconto at 1 it is 123.
    auto somaBase = [&]() {
        const Decimal x = (usaValorFixo == 1 && valorFixo > Decimal()) ? valorFixo : v;
        Decimal s = x + ipiItem + despesasRateadas + freteItem;
        if (ignoraDesconto == 0) s -= descontoRateado;
        return s;
    };
    const bool calculaBase = base.isZero() || recalculaBase == 1;

    if (tipoTributacao == 1 || tributacao2 != 0) {
        // The remaining case, tributacao2 equal to 1 on an item that is not type 1, goes to the
        // branch below: it applies the rate to the base as received and does not look at
        // calculaValor.
        if (tipoTributacao == 1 || tributacao2 != 1) {
            if (calculaBase && v > Decimal()) {
                // The reduction is taken off the whole sum: 120.00 reduced by 10 percent gives
                // 108.00.
                const Decimal s = somaBase();
                base = (s - percentOf(s, reducao, 2)).roundHalfEven(2);
            }
            // The caller wanted the base alone. valorIcms keeps the value it came in with, and the
            // later reduction of the tax is skipped too.
            if (calculaValor != 1) return;
            // A null pointer means "read the configuration"; a pointer to a null value is used as
            // given and leads to the ordinary calculation.
            const QVariant pais = paisEmpresa ? *paisEmpresa : RetornaConfig(QStringLiteral("codigo_pais_empresa"));
            if (pais.isNull() || pais.toLongLong() != 5860) {
                // The tax is added on top of the base, which stays unchanged: 108.00 at 18 percent
                // gives 19.44.
                valorIcms = percentOf(base, aliquota, 2);
            } else {
                // The tax is inside the base: taken out of it, in whole units for the national
                // currency.
                const QVariant indice = RetornaValorCampo(QStringLiteral("velmo_mat.nota_entrada"), QStringLiteral("codigo_indice"),
                                                          QStringLiteral("sequencial_nota_entrada"), QString(), idNota);
                const QVariant nacional = RetornaConfig(QStringLiteral("moeda_nacional"));
                // Both codes must be present to match. If either is missing, the currency is
                // treated as foreign and two decimals are kept.
                const bool moedaNacional = !indice.isNull() && !nacional.isNull() && indice.toDouble() == nacional.toDouble();
                const int casas = moedaNacional ? 0 : 2;
                // The base is rounded first and the tax subtracted last, so base and tax add up to
                // the rounded gross. With 110000 at 10 percent, the tax is 110000 * 10 / 110 =
                // 10000 and the base becomes 100000.
                base = base.roundHalfEven(casas);
                valorIcms = aliquota.isZero() ? Decimal().withScale(casas)
                                              : (base * aliquota).divide(aliquota + Decimal(100), casas, Rounding::HalfEven);
                base = base - valorIcms;
            }
        } else {
            valorIcms = percentOf(base, aliquota, 2);
        }
        // Reduces the tax itself, not the base. Dividing by 100 adds two decimals at most, and the
        // scale allows for them, so no digit is lost: 19.44 less 50 percent is 19.44 - 9.7200 =
        // 9.72.
        if (!percentualReducaoValor.isZero()) valorIcms = valorIcms - (valorIcms * percentualReducaoValor).divide(
                                                                           Decimal(100), valorIcms.scale() + percentualReducaoValor.scale() + 2);
    } else {
        // An untaxed item still reports a base, but with rate and reduction at zero. The tax is
        // set to zero when calculaValor is 1 and is otherwise left as received.
        aliquota = Decimal();
        reducao = Decimal();
        if (calculaBase) base = somaBase().roundHalfEven(2);
        if (calculaValor == 1) valorIcms = Decimal();
    }
}

// Members of the list travel as bound values, and the SQL text receives nothing but their marker
// names. A zero tax value selects the column operacao_st_dief_sem in place of operacao_st_dief.
QVariant RetornaOperacaoStDief(const QString& tiposNatureza, long long codigoNatureza, const Decimal& valorImposto) {
    // The list as the screens write it ("'E', 'S'" or "1, 2"): each member becomes a parameter.
    QStringList membros;
    static const QRegularExpression item(QStringLiteral(R"(^\s*(?:'((?:[^']|'')*)'|([A-Za-z0-9_]+))\s*$)"));
    // The split comes before the quotes are read, so a quoted member cannot contain a comma. An
    // empty list yields one empty part, which fails the pattern and throws; the IN clause
    // therefore has at least one marker.
    for (const QString& parte : tiposNatureza.split(u',')) {
        const auto m = item.match(parte);
        if (!m.hasMatch()) throw rtl::Exception(QStringLiteral("Lista de tipos de natureza inválida: %1").arg(tiposNatureza));
        // A bare word is taken as it is. In a quoted member the doubled quote becomes a single
        // one: 'O''K' is bound as O'K.
        membros << (m.capturedLength(2) ? m.captured(2) : m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")));
    }
    QStringList marcas;
    // Two members give ":p_tipo0, :p_tipo1". The binding loop below must build the same names.
    for (int i = 0; i < membros.size(); ++i) marcas << QStringLiteral(":p_tipo%1").arg(i);
    Sql consulta(QStringLiteral(" SELECT CASE WHEN CAST(:p_valorImposto AS numeric) = 0 THEN o.operacao_st_dief_sem "
                                "ELSE o.operacao_st_dief END operacao_st_dief FROM velmo_mat.natureza_operacao o "
                                "WHERE o.tipo_natureza in (") + marcas.join(QStringLiteral(", ")) + QStringLiteral(")") +
                 QStringLiteral(" AND o.codigo_natureza_operacao = :p_codigo_natureza"));
    consulta.Param(QStringLiteral("p_valorImposto")).setAsNumeric(valorImposto.toString());
    consulta.Bind("p_codigo_natureza", codigoNatureza);
    for (int i = 0; i < membros.size(); ++i) consulta.Bind(QStringLiteral("p_tipo%1").arg(i), membros[i]);
    return consulta.Value();
}

// The code must exist in the table and end in 02, 15, 53 or 61: "061" gives true and "000" false.
// The leading digit plays no part.
bool CSTMonofasica(const QString& codigoSituacao) {
    Sql consulta(QString::fromUtf8(CSTMonofasica_SQL));
    auto& q = consulta.Bind("codigo", codigoSituacao).Open();
    // The length is tested before the ending is read as a number, so a short code gives false and
    // not a conversion error.
    if (q.IsEmpty() || codigoSituacao.size() < 3) return false;
    const long long fim = keyNumber(codigoSituacao.right(2));
    return fim == 2 || fim == 15 || fim == 53 || fim == 61;
}

int ProdutoTributacaoMonofasica(const QString& tipo, long long sequencialProduto) {
    Sql consulta(QString::fromUtf8(ProdutoTributacaoMonofasica_SQL));
    auto& q = consulta.Bind("sequencial_produto", sequencialProduto).Bind("tipo", tipo).Open();
    return q.IsEmpty() ? 0 : int(q.Fields(0).AsInteger());
}

QString RetornaUnidadeTributavel(long long sequencialProduto) {
    Sql consulta(QString::fromUtf8(RetornaUnidadeTributavel_SQL));
    auto& q = consulta.Bind("produto", sequencialProduto).Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

void RetornaAdRemCombustivel(Decimal& adRem, Decimal& indiceMistura, const QString& codigoMaterial, const QDate& dataEntrada) {
    // Zeroed first, so a material without a row for the date yields zeros and not the caller's old
    // values. The two results are read by position, which ties them to the column order of the
    // query.
    adRem = Decimal();
    indiceMistura = Decimal();
    Sql consulta(QString::fromUtf8(RetornaAdRemCombustivel_SQL));
    auto& q = consulta.Bind("material", codigoMaterial).Bind("data", dataEntrada).Open();
    if (q.IsEmpty()) return;
    adRem = decimalOf(q.Fields(0));
    indiceMistura = decimalOf(q.Fields(1));
}

// diferimento doubles as a cache: -1 means not looked up yet, and the value found is stored there
// so that later calls with the same variable skip the query. With an empty code it stays at -1 and
// the field is disabled.
void HabilitaDiferimento(const QString& codigoSituacao, QLineEdit* edit, int& diferimento) {
    if (diferimento == -1 && !codigoSituacao.isEmpty())
        diferimento = RetornaValorCampo(QStringLiteral("velmo_fis.situacao_tributaria"), QStringLiteral("diferimento"),
                                        QStringLiteral("codigo_situacao_tributaria"), QString(), codigoSituacao)
                          .toInt();
    // Without a field the method serves as a pure lookup.
    if (!edit) return;
    QPalette p = edit->palette();
    if (diferimento == 1) {
        edit->setEnabled(true);
        p.setColor(QPalette::Base, Qt::white);
    } else {
        edit->setEnabled(false);
        // A disabled field goes back to 0, so a percentage typed earlier does not remain in it.
        edit->setText(QStringLiteral("0"));
        p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Window));
    }
    edit->setPalette(p);
}

// Go by the result and not the name: true lets the consultation proceed, and
// ConsultaSefazObrigatoria returns it as its own answer. It is false just for a nonzero entity
// whose flag is set; a missing row or a null flag gives true.
bool IgnoraConsultaSefaz(long long idEntidade) {
    Sql consulta(QString::fromUtf8(IgnoraConsultaSefaz_SQL));
    auto& q = consulta.Bind("entidade", idEntidade).Open();
    const bool marcada = !q.IsEmpty() && !q.Fields(0).IsNull() && q.Fields(0).AsInteger() != 0;
    return !(marcada && idEntidade != 0);
}

// Two conditions must hold: the company's parameter for this process is 1, and the entity is not
// exempted. The parameter is read first, so the entity is not queried when the process is switched
// off.
bool ConsultaSefazObrigatoria(const QString& processo, long long codigoEmpresa, long long idEntidade) {
    static const std::pair<const char*, const char*> colunas[] = {
        {"ENTIDADE", "consultar_sefaz_cadastro"},         {"PEDIDO", "consultar_sefaz_pedido"},
        {"ROMANEIO", "consultar_sefaz_romaneio"},         {"EXPEDICAO", "consultar_sefaz_expedicao"},
        {"FATSAIDA", "consultar_sefaz_fat_saida"},        {"OCORIGINACAO", "consultar_sefaz_oc_originacao"},
        {"FATORIGINACAO", "consultar_sefaz_fat_originacao"},
    };
    // A column name cannot be a bound value, so it is taken from the fixed table above and
    // processo itself does not enter the SQL. The match is case-sensitive; an unknown process
    // gives false without a query.
    const char* coluna = nullptr;
    for (const auto& [nome, col] : colunas)
        if (processo == QLatin1String(nome)) coluna = col;
    if (!coluna) return false;
    // Company 0 stands for the current one, which the database function supplies.
    Sql consulta(QStringLiteral("SELECT ") + QLatin1String(coluna) +
                 QStringLiteral(" FROM velmo_ven.parametros WHERE codigo_empresa = CASE WHEN CAST(:empresa AS numeric) = 0 "
                                "THEN velmo.pkg_velmo__get_empresa() ELSE CAST(:empresa AS numeric) END"));
    auto& q = consulta.Bind("empresa", codigoEmpresa).Open();
    if (q.IsEmpty() || q.Fields(0).AsInteger() != 1) return false;
    return IgnoraConsultaSefaz(idEntidade);
}

// Empty means that the weighing can be used. An unknown or old weighing and one tied to another
// load end the check at once; the other problems are gathered into one text.
QString ValidaPesagem(long long idPesagem, long long sequencialRomaneio) {
    // One read: the weighing, whether it is recent enough, its category and company rules, and
    // another load that already uses it. The creation is compared by day (a weighing made today
    // after midnight is recent); a missing category or parameters row counts as the defaults, so
    // a recent weighing is never refused as an old one.
    Sql consulta(QString::fromUtf8(ValidaPesagem_SQL));
    auto& q = consulta.Bind("pesagem", idPesagem).Bind("romaneio", sequencialRomaneio).Open();
    if (q.IsEmpty()) return QStringLiteral("A Pesagem informada não está cadastrada!\n");
    if (q.FieldByName(QStringLiteral("RECENTE")).AsInteger() != 1)
        return QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\n");
    QString m;
    if (q.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1) m += QStringLiteral("Esta Pesagem está cancelada!\n");
    // This return carries the cancellation message along, if there was one, but leaves out the
    // tare and category tests.
    if (q.FieldByName(QStringLiteral("PERMITE_PESAGEM_MULT_ROMANEIO")).AsInteger() == 0 &&
        !q.FieldByName(QStringLiteral("OUTRO_ROMANEIO")).IsNull())
        return m + QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") +
               q.FieldByName(QStringLiteral("OUTRO_ROMANEIO")).AsString() + QStringLiteral(". Verifique!\n");
    if (decimalOf(q.FieldByName(QStringLiteral("TARA"))).isZero()) m += QStringLiteral("Esta Pesagem não possui a tara informada!\n");
    // Either setting at a value other than 0 is enough to accept the category.
    if (q.FieldByName(QStringLiteral("CONFERE_FATURAMENTO")).AsInteger() == 0 &&
        q.FieldByName(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO")).AsInteger() == 0)
        m += QStringLiteral("A categoria desta Pesagem não está configurada para estar disponível no Fechamento de "
                            "Expedição! Verifique!");
    return m;
}

// A missing entity gives the same 0 as a value of 0 in the table, so callers cannot tell the two
// apart.
int EntidadeAtiva(long long idEntidade) {
    Sql consulta(QString::fromUtf8(EntidadeAtiva_SQL));
    auto& q = consulta.Bind("entidade", idEntidade).Open();
    return q.IsEmpty() ? 0 : int(q.Fields(0).AsInteger());
}

bool CategoriaPedidoAtiva(long long idCategoria) {
    // Zero stands for no category chosen, which is accepted without a query.
    if (idCategoria == 0) return true;
    Sql consulta(QString::fromUtf8(CategoriaPedidoAtiva_SQL));
    auto& q = consulta.Bind("categoria", idCategoria).Open();
    if (q.IsEmpty()) {
        platform::ui::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                 platform::ui::MB_ICONWARNING);
        return false;
    }
    if (q.Fields(0).AsInteger() == 0) {
        platform::ui::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                                 platform::ui::MB_ICONERROR);
        return false;
    }
    return true;
}

// Has no result to test: it returns normally when permitted and otherwise leaves through
// rtl::Abort, so the caller's next statements are not meant to run. The message comes first
// because the abort carries no text.
void VerificaPermissaoCTe() {
    Sql consulta(QString::fromUtf8(VerificaPermissaoCTe_SQL));
    auto& q = consulta.Open();
    if (!q.IsEmpty() && q.Fields(0).AsInteger() != 0) return;
    platform::ui::MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário "
                                            "aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                             platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
    rtl::Abort();
}

bool VerificaAcessoTela(const QString& /*form*/, const QString& /*acao*/) { return true; }

// The existence of a row is the answer; its content is not read.
bool RecursoApiHabilitado(const QString& servico, const QString& recurso) {
    Sql consulta(QString::fromUtf8(RecursoApiHabilitado_SQL));
    auto& q = consulta.Bind("servico", servico).Bind("recurso", recurso).Open();
    return !q.IsEmpty();
}

QVariant RetornaRegiaoCliente(long long codigoCliente) {
    Sql consulta(QString::fromUtf8(RetornaRegiaoCliente_SQL));
    auto& q = consulta.Bind("cliente", codigoCliente).Open();
    // The first column decides whether there is a region, and the second is what is returned. A
    // missing client and an empty first column both give an empty string.
    if (q.IsEmpty() || q.Fields(0).AsString().isEmpty()) return QString();
    return q.Fields(1).Value();
}

int LiberacaoVencimentoPagar(const QString& numeroTitulo, const QString& usuarioLiberado, long long codigoEmpresa,
                             long long codigoFornecedor, const QDate& dataVencimento) {
    Sql consulta(QString::fromUtf8(LiberacaoVencimentoPagar_SQL));
    auto& q = consulta.Bind("codigo_empresa", codigoEmpresa).Bind("codigo_fornecedor", codigoFornecedor)
        .Bind("numero_titulo", numeroTitulo).Bind("usuario_liberado", usuarioLiberado).Bind("data_vencimento", dataVencimento)
        .Open();
    // Read with no test for an empty result, so the statement must answer with a row for every set
    // of arguments.
    return int(q.FieldByName(QStringLiteral("liberacao")).AsInteger());
}

// The formatting is done in the database from the separator and format passed in; no row gives an
// empty string.
QString FormataNumeroTituloReceber(const QString& numeroTitulo, const QString& separador, const QString& formato,
                                   long long codigoEmpresa, const QString& parcela) {
    Sql consulta(QString::fromUtf8(FormataNumeroTituloReceber_SQL));
    auto& q = consulta.Bind("p_codigo_empresa", codigoEmpresa).Bind("p_numero_titulo", numeroTitulo).Bind("p_parcela", parcela)
        .Bind("p_separador", separador).Bind("p_formato", formato).Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

}  // namespace velmo
