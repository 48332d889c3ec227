/*
 * Checks the fiscal helpers of the library in two groups. The access-key and CNPJ/CPF formatting
 * tests are plain calls that build their keys in memory. The VelmoFiscal tests first insert the
 * rows a rule reads, then call the helper and compare the decimal, text or flag it gives back.
 * Rows build up within a test, so a later assertion often depends on an earlier insert or update
 * and the statements can't be reordered freely. Dialogs are queued as expected before the call
 * that raises them, and the last test swaps database functions for the length of its run.
 */
#include <QLineEdit>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "VelmoHelpersFixture.h"

using namespace velmo;
using rtl::Decimal;

namespace {

// Amounts are parsed from text, not from a double, so values such as 1.0635 or 5.025 stay exact
// and the rounding cases mean what they say.
Decimal D(const char* t) { return Decimal::fromString(QString::fromLatin1(t)); }

// A key with a right check digit: state, yymm, issuer, model, series, number, emission form and code.
QString chaveValida(const QString& uf, const QString& aamm, const QString& emitente, const QString& modelo,
                    const QString& serie, const QString& numero) {
    // The widths must add up to 43: state 2, yymm 4, issuer 14, model 2, series 3, number 9, then
    // 9 fixed digits. A CPF issuer therefore has to be passed already padded to 14, and series and
    // number with their leading zeros.
    const QString corpo = uf + aamm + emitente + modelo + serie + numero + QStringLiteral("112345678");
    // The 44th digit is computed over the other 43, so a test can change any field and still get a
    // key that passes the check-digit test and reaches the field comparisons.
    return corpo + Rotinas::Modulo11(corpo, 9, false);
}

// Divergences are listed between this heading and kFim, one indented line for each, so the
// expected texts below are built as kMoldura, lines, kFim.
const char* const kMoldura = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n";
const char* const kFim = "Por Favor Corrija a Informação e Tente Novamente!";

}  // namespace

TEST(VelmoChaveAcesso, LengthCheckDigitAndEachDivergence) {
    const QString emissor = "11222333000181";
    const QString chave = chaveValida("41", "2403", emissor, "55", "001", "000001234");
    const QDate data(2024, 3, 15);
    QString msg;
    // One digit short: the length is judged first, and the same text comes back both as the result
    // and in msg.
    EXPECT_EQ(ValidaChaveAcesso(chave.left(43), 41, emissor, data, 55, 1, 1234, "", msg),
              QString("Chave de Acesso deve possuir 44 dígitos\n"));
    EXPECT_EQ(msg, QString("Chave de Acesso deve possuir 44 dígitos\n"));
    QString errada = chave;
    // Adding 1 modulo 10 gives a different digit whatever the right one was, 9 becoming 0, so the
    // key is sure to be wrong.
    errada[43] = QChar('0' + (chave[43].digitValue() + 1) % 10);
    // The state, issuer, model, series and number passed here all disagree with the key too, yet
    // only the check-digit message appears: a bad digit ends the validation before the fields are
    // compared.
    EXPECT_EQ(ValidaChaveAcesso(errada, 99, "1", data, 1, 1, 1, "", msg), QString("Chave de Acesso Inválida!\n"));

    EXPECT_EQ(ValidaChaveAcesso(chave, 41, emissor, data, 55, 1, 1234, "", msg), QString());
    const QString deCpf = chaveValida("41", "2403", "00052998224725", "55", "001", "000001234");
    EXPECT_EQ(ValidaChaveAcesso(deCpf, 41, "52998224725", data, 55, 1, 1234, "", msg), QString());  // zero-padded CPF
    EXPECT_EQ(ValidaChaveAcesso(chave, 35, "", QDate(2020, 1, 1), 1, 2, 3, "", msg), QString());     // no issuer: no checks

    // Six fields differ at once, which fixes the order of the lines: state, month, year, model,
    // series, number. The month comes before the year although the key stores yymm, and series
    // "001" and number "000001234" are compared as the numbers 1 and 1234.
    EXPECT_EQ(ValidaChaveAcesso(chave, 35, emissor, QDate(2023, 4, 1), 65, 2, 99, "", msg),
              QString(kMoldura) + "   Estado inválido\n   Mês Inválido\n   Ano Inválido\n   Modelo inválido\n"
                                  "   Série inválida\n   Número inválido\n" + kFim);

    // Offset 20 is where the model starts (2 + 4 + 14). A letter there is reported as a conversion
    // error and not as one of the messages, so callers have to expect an exception as well as a
    // text.
    EXPECT_THROW(ValidaChaveAcesso(QString(chave).replace(20, 2, "5X"), 41, emissor, data, 55, 1, 1234, "", msg), rtl::EConvertError);
}

TEST(VelmoChaveAcesso, WithASecondCnpjTheIssuerMustBeOneOfTheTwoOutsideSeries890To899) {
    const QString chave = chaveValida("41", "2403", "99888777000166", "55", "001", "000001234");
    const QDate data(2024, 3, 15);
    const QString recusa = QString(kMoldura) + "   CNPJ/CPF inválido\n" + kFim;
    QString msg;
    // Without a second CNPJ/CPF the issuer is not compared.
    EXPECT_EQ(ValidaChaveAcesso(chave, 41, "11222333000181", data, 55, 1, 1234, "", msg), QString());
    // The key's issuer is 99888777000166. Neither the first nor the second id matches it, so it is
    // refused; in the next two calls one match, in either position, is enough.
    EXPECT_EQ(ValidaChaveAcesso(chave, 41, "11222333000181", data, 55, 1, 1234, "44555666000177", msg), recusa);
    EXPECT_EQ(ValidaChaveAcesso(chave, 41, "11222333000181", data, 55, 1, 1234, "99888777000166", msg), QString());
    EXPECT_EQ(ValidaChaveAcesso(chave, 41, "99888777000166", data, 55, 1, 1234, "44555666000177", msg), QString());
    const QString deCpf = chaveValida("41", "2403", "00052998224725", "55", "001", "000001234");
    EXPECT_EQ(ValidaChaveAcesso(deCpf, 41, "11222333000181", data, 55, 1, 1234, "52998224725", msg), QString());
    // With series 890 two foreign ids are accepted, while the same ids with series 900 are
    // refused, which puts 900 just outside the exempt range.
    const QString avulsa = chaveValida("41", "2403", "99888777000166", "55", "890", "000001234");
    EXPECT_EQ(ValidaChaveAcesso(avulsa, 41, "11222333000181", data, 55, 890, 1234, "44555666000177", msg), QString());
    const QString foraDaFaixa = chaveValida("41", "2403", "99888777000166", "55", "900", "000001234");
    EXPECT_EQ(ValidaChaveAcesso(foraDaFaixa, 41, "11222333000181", data, 55, 900, 1234, "44555666000177", msg), recusa);
}

TEST(VelmoCnpjCpf, FormatsTheDigits) {
    // The formatted text is the return value, and both arguments hold the same text after the
    // call. That is why t is assigned again before the next case.
    QString t = "11222333000181", f;
    EXPECT_EQ(FormataCNPJ(t, f), QString("11.222.333/0001-81"));
    EXPECT_EQ(t, f);
    // Thirteen digits are padded on the left to 14, so 1222333000181 is read as 01222333000181.
    // The CPF case below pads 1234 to 11 digits in the same way, giving 000.000.012-34.
    t = "1.222.333/0001-81";
    EXPECT_EQ(FormataCNPJ(t, f), QString("01.222.333/0001-81"));
    t = "529.982.247-25";
    EXPECT_EQ(FormataCPF(t, f), QString("529.982.247-25"));
    t = "1234";
    EXPECT_EQ(FormataCPF(t, f), QString("000.000.012-34"));
    // Letters count as part of a CNPJ and come out in upper case, so stripping everything but
    // digits would break this case.
    t = "12.abc.345/01de-35";
    EXPECT_EQ(FormataCNPJ(t, f), QString("12.ABC.345/01DE-35"));
    t = "sem dígitos";
    EXPECT_THROW(FormataCNPJ(t, f), rtl::EConvertError);
    EXPECT_THROW(FormataCPF(t, f), rtl::EConvertError);
}

class VelmoFiscal : public VelmoHelpersDb {
protected:
    void SetUp() override {
        // The base set-up has to come first, because sql() works on what it prepares. Companies 1
        // and 2 then exist for every test of this fixture; a test that needs a third inserts it
        // itself.
        VelmoHelpersDb::SetUp();
        sql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Um'), (2, 'Dois')");
    }
    // CalculaICMS of one item with the common flags of the screens: taxed, recompute, value.
    struct Icms {
        // The rate, reduction and base go in and may come back changed, for instance zeroed when
        // the item is not taxed. The discount, expenses and value start empty and are only
        // results.
        Decimal aliquota, reducao, base, desconto, despesas, valor;
    };
    // The defaults describe a taxed item whose base is recomputed, with no note, no reduction and
    // no adjustment of the remainder. The parameters are positional, so reaching a late one means
    // spelling out those before it.
    Icms calcula(const char* item, const char* total, const char* descNota, const char* aliquota,
                 const char* reducao = "0", int tipo = 1, int tributacao2 = 0, long long nota = 0, long long idItem = 0,
                 int ajusta = 0, const char* reducaoValor = "0", const char* baseDada = "0", int recalcula = 1) {
        Icms r{D(aliquota), D(reducao), D(baseDada), {}, {}, {}};
        CalculaICMS(r.aliquota, r.reducao, r.base, D(descNota), D(item), D(total), D("0"), D("0"), D("0"), tipo, ajusta,
                    r.desconto, r.despesas, r.valor, recalcula, 1, nota, idItem, 0, tributacao2, D(reducaoValor), D("0"),
                    0, D("0"));
        return r;
    }
};

TEST_F(VelmoFiscal, CalculaIcmsOfTheExamples) {
    // The item takes its share of the note's discount: 10.00 x 100 / 1000 = 1.00. The base is then
    // 99.00 and the tax 12% of it, 11.88.
    Icms r = calcula("100.00", "1000.00", "10.00", "12");
    EXPECT_EQ(r.desconto.toString(), QString("1.00"));
    EXPECT_EQ(r.base.toString(), QString("99.00"));
    EXPECT_EQ(r.valor.toString(), QString("11.88"));

    // Country 5860: the tax comes out of the base; whole units in the national currency.
    sql("UPDATE velmo.config_velmo SET codigo_pais_empresa = 5860, moeda_nacional = 1");
    // The second column is the note's currency. Note 10 uses currency 1, the national one set
    // above, and is rounded to whole units; note 11 uses currency 2 and keeps its cents.
    sql("INSERT INTO velmo_mat.nota_entrada VALUES (10, 1), (11, 2)");
    r = calcula("100.00", "1000.00", "10.00", "12", "0", 1, 0, 11);
    EXPECT_EQ(r.valor.toString(), QString("10.61"));   // 99 x 12 / 112 = 10.607...
    EXPECT_EQ(r.base.toString(), QString("88.39"));
    // The same 10.607 is rounded to 11, and the base is what is left of the 99 after the rounded
    // tax, 88. Tax and base so still add up to 99.
    r = calcula("100.00", "1000.00", "10.00", "12", "0", 1, 0, 10);
    EXPECT_EQ(r.valor.toString(), QString("11"));
    EXPECT_EQ(r.base.toString(), QString("88"));
    r = calcula("100.00", "1000.00", "10.00", "0", "0", 1, 0, 10);
    EXPECT_TRUE(r.valor.isZero());
    EXPECT_EQ(r.base.toString(), QString("99"));
}

TEST_F(VelmoFiscal, CalculaIcmsOfANoteWithoutProductsSharesNoDiscount) {
    // The note's total is the divisor of the discount share, so a zero total has to give a zero
    // discount instead of a division by zero. The base stays at the full 100.00.
    Icms r = calcula("100.00", "0", "10.00", "12");
    EXPECT_TRUE(r.desconto.isZero());
    EXPECT_EQ(r.base.toString(), QString("100.00"));
    EXPECT_EQ(r.valor.toString(), QString("12.00"));
}

TEST_F(VelmoFiscal, CalculaIcmsReductionHalfEvenOtherTaxationsAndTheFinalReduction) {
    // 50.25 x 10 / 100 = 5.025: the exact half goes to the even neighbour.
    Icms r = calcula("50.25", "50.25", "0", "10", "10");
    EXPECT_EQ(r.base.toString(), QString("45.23"));   // 50.25 - 5.02
    EXPECT_EQ(r.valor.toString(), QString("4.52"));   // 4.523
    // Second taxation code 1 alone: the given base is kept and taxed.
    r = calcula("100.00", "100.00", "0", "12", "0", 0, 1, 0, 0, 0, "0", "80.00");
    EXPECT_EQ(r.base.toString(), QString("80.00"));
    EXPECT_EQ(r.valor.toString(), QString("9.60"));
    // Not taxed: no rate or reduction, the base without reduction, no value.
    r = calcula("100.00", "1000.00", "10.00", "12", "20", 0, 0);
    EXPECT_TRUE(r.aliquota.isZero());
    EXPECT_TRUE(r.reducao.isZero());
    EXPECT_EQ(r.base.toString(), QString("99.00"));
    EXPECT_TRUE(r.valor.isZero());
    // A given base is kept when not asked to recompute.
    r = calcula("100.00", "1000.00", "0", "10", "0", 1, 0, 0, 0, 0, "0", "70.00", 0);
    EXPECT_EQ(r.base.toString(), QString("70.00"));
    EXPECT_EQ(r.valor.toString(), QString("7.00"));
    // The value reduced by a percentage at the end.
    r = calcula("100.00", "1000.00", "10.00", "12", "0", 1, 0, 0, 0, 0, "50");
    EXPECT_EQ(r.valor, D("5.94"));
}

TEST_F(VelmoFiscal, TheRoundingRemainderGoesToTheLargestItem) {
    sql("INSERT INTO velmo_mat.nota_entrada VALUES (20, 1), (21, 1)");
    // The first two items already carry 3.33 of discount each, and item 3 is the largest by one
    // cent. The three plain shares add up to 9.99, one cent less than the note's 10.00.
    sql("INSERT INTO velmo_mat.item_entrada VALUES (1, 20, 333.33, 3.33, 0), (2, 20, 333.33, 3.33, 0), "
        "(3, 20, 333.34, 0, 0), (4, 21, 1000, 0, 0)");
    // The plain share is 333.34 x 10 / 1000 = 3.33. As the largest item it takes what the others
    // leave, 10.00 - 3.33 - 3.33 = 3.34, and the base becomes 330.00.
    Icms r = calcula("333.34", "1000.00", "10.00", "12", "0", 1, 0, 20, 3, 1);
    EXPECT_EQ(r.desconto.toString(), QString("3.34"));
    EXPECT_EQ(r.base.toString(), QString("330.00"));
    r = calcula("333.33", "1000.00", "10.00", "12", "0", 1, 0, 20, 1, 1);   // not the largest
    EXPECT_EQ(r.desconto.toString(), QString("3.33"));
    r = calcula("333.34", "1000.00", "10.00", "12", "0", 1, 0, 20, 3, 0);   // not asked to adjust
    EXPECT_EQ(r.desconto.toString(), QString("3.33"));
    // Item 4 is alone in note 21 but covers only 1000 of the 3000 total. Giving it the remainder
    // would charge it the full 10.00, so it keeps its share of 3.33.
    r = calcula("1000.00", "3000.00", "10.00", "12", "0", 1, 0, 21, 4, 1);  // one item: never adjusted
    EXPECT_EQ(r.desconto.toString(), QString("3.33"));
}

TEST_F(VelmoFiscal, TaxIdsAsTheFederalRevenueWritesThem) {
    // Separators are optional, but when present they must be the right ones in the right places.
    // Letters are valued by code, so A is 65 - 48 = 17, and the two check positions accept digits
    // only. 000.000.000-00 needs a rule of its own: its weighted sums are zero and yield check
    // digits 00, so the arithmetic alone would accept it.
    const struct {
        const char* texto;
        bool valido;
    } casos[] = {
        {"11.222.333/0001-81", true},    {"11222333000181", true},      {"11.222.333/0001-82", false},
        {"529.982.247-25", true},        {"52998224725", true},         {"529.982.247-26", false},
        {" 11.222.333/0001-81 ", true},  // blanks around it
        // The alphanumeric CNPJ: letters count as their code minus 48.
        {"12.ABC.345/01DE-35", true},    {"12ABC34501DE35", true},      {"12abc34501de35", true},
        {"12.ABC.345/01DE-36", false},   {"12ABC34501DF35", false},     {"12ABC34501DE3A", false},
        // Letters where a CPF has digits, a letter after the id, stray characters.
        {"529.98A.247-25", false},       {"5299822472A", false},        {"52998224725A", false},
        {"11222333000181X", false},      {"11.222.333/0001-81A", false},
        {"11.222.333.0001/81", false},   {"112.223.330/001-81", false}, {"529.982.24-725", false},
        {"11-222-333/0001.81", false},   {"11 222 333 0001 81", false}, {"(11)222333000181", false},
        {"99.999.999/9999-99", false},   {"000.000.000-00", false},     {"", false},
    };
    // The text is streamed into the failure message, since the loop shares one assertion and the
    // entry would otherwise be unknown.
    for (const auto& c : casos) EXPECT_EQ(ValidaCNPJ(QString::fromUtf8(c.texto)), c.valido) << c.texto;
}

TEST_F(VelmoFiscal, OperationCodeTaxSituationsProductsAndFuel) {
    // Both rows share code 5102, so the list of types has to pick the right one. A non-zero amount
    // returns the third column, COM, and zero the fourth, SEM.
    sql("INSERT INTO velmo_mat.natureza_operacao VALUES (5102, 'E', 'COM', 'SEM'), (5102, 'X', 'X1', 'X2')");
    EXPECT_EQ(RetornaOperacaoStDief("'E', 'S'", 5102, D("0")).toString(), QString("SEM"));
    EXPECT_EQ(RetornaOperacaoStDief("'E','S'", 5102, D("5.00")).toString(), QString("COM"));
    // No row of type S exists, and the answer is an invalid variant, which callers must tell apart
    // from an empty text.
    EXPECT_FALSE(RetornaOperacaoStDief("'S'", 5102, D("5.00")).isValid());
    // The first argument is a list of quoted codes parted by commas, with or without a blank. Text
    // of another shape raises an exception instead of reaching the query as a condition.
    EXPECT_THROW(RetornaOperacaoStDief("'S') OR (1=1", 5102, D("1")), rtl::Exception);

    // 002 and 060 have the same column values but opposite results below, so the row alone does
    // not decide: the code itself counts too. 999 has no row and gives false.
    sql("INSERT INTO velmo_fis.situacao_tributaria VALUES ('002', 0, 1), ('115', 1, 1), ('060', 0, 1), ('161', 0, 0), "
        "('53', 0, 1)");
    struct Cst {
        const char* codigo;
        bool monofasica;
    } csts[] = {{"002", true}, {"115", true}, {"060", false}, {"161", false}, {"53", false}, {"999", false}};
    for (const Cst& c : csts) EXPECT_EQ(CSTMonofasica(c.codigo), c.monofasica) << c.codigo;

    sql("INSERT INTO velmo_fis.classificacao_fiscal VALUES (1, '27101921', 'L')");
    sql("INSERT INTO velmo_mat.material VALUES ('DIESEL', 'L'), ('OUTRO', 'KG')");
    // Product 8 has a unit of its own, UN, and its material has KG, but no fiscal classification.
    // The empty result shows that the taxable unit is read from the classification.
    sql("INSERT INTO velmo_ven.produto VALUES (7, 'DIESEL', 'L', 1, '820101034'), (8, 'OUTRO', 'UN', NULL, '1')");
    EXPECT_EQ(RetornaUnidadeTributavel(7), QString("L"));
    EXPECT_EQ(RetornaUnidadeTributavel(8), QString());
    // Two periods for one fuel code, the second open-ended through its null end date. The material
    // leads to the rates through the product that carries this code.
    sql("INSERT INTO velmo_fis.combustiveis_trib_monofasic VALUES (1, '820101034', '2024-01-01', '2024-06-30', 1.0635, 12), "
        "(2, '820101034', '2024-07-01', NULL, 1.1200, 14)");
    // Starting from 9 proves that both outputs are written. A date before the first period must
    // reset them to zero, not leave the rates of the previous call.
    Decimal adRem = D("9"), indice = D("9");
    RetornaAdRemCombustivel(adRem, indice, "DIESEL", QDate(2024, 3, 1));
    EXPECT_EQ(adRem, D("1.0635"));
    EXPECT_EQ(indice, D("12"));
    RetornaAdRemCombustivel(adRem, indice, "DIESEL", QDate(2025, 1, 1));
    EXPECT_EQ(adRem, D("1.12"));
    RetornaAdRemCombustivel(adRem, indice, "DIESEL", QDate(2023, 1, 1));
    EXPECT_TRUE(adRem.isZero());
    EXPECT_TRUE(indice.isZero());

    QLineEdit edit;
    // The flag starts at -1, a value the helper does not give here, so both the 1 and the 0 are
    // known to come from the call.
    int flag = -1;
    HabilitaDiferimento("115", &edit, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(edit.isEnabled());
    flag = -1;
    edit.setText("12");
    // When deferral does not apply the field is disabled and its text replaced by 0, so the 12
    // typed earlier cannot stay behind in a field the user can no longer edit.
    HabilitaDiferimento("002", &edit, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(edit.text(), QString("0"));
}

TEST_F(VelmoFiscal, RegistryQuerySwitchesByProcessCompanyAndEntity) {
    sql("INSERT INTO velmo_ven.parametros (codigo_empresa, consultar_sefaz_pedido, consultar_sefaz_fat_originacao) VALUES (1, 1, 1)");
    // Entity 5 is active and exempt from the query, entity 6 is inactive and not exempt. Being
    // inactive does not lift the obligation.
    sql("INSERT INTO velmo_ven.entidade (id_entidade, ativa, ignorar_consulta_sefaz) VALUES (5, 1, 1), (6, 0, 0)");
    // Sets the session's company, which the case with company 0 falls back on.
    sql("CALL velmo.pkg_velmo__set_empresa(1)");
    // The process switch must be on for the company, and the entity must not be exempt. Entity 0
    // and the unknown 77 count as not exempt; company 2 has no parameters row, so nothing is
    // required there. Process names are case-sensitive.
    struct Case {
        const char* processo;
        long long empresa, entidade;
        bool obrigatoria;
    } cases[] = {
        {"PEDIDO", 1, 6, true},   {"PEDIDO", 1, 5, false},  {"PEDIDO", 1, 0, true},   {"PEDIDO", 1, 77, true},
        {"PEDIDO", 0, 6, true},   {"PEDIDO", 2, 6, false},  {"ROMANEIO", 1, 6, false}, {"FATORIGINACAO", 1, 6, true},
        {"pedido", 1, 6, false},  {"OUTRO", 1, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.processo << " " << c.empresa << " " << c.entidade);
        EXPECT_EQ(ConsultaSefazObrigatoria(c.processo, c.empresa, c.entidade), c.obrigatoria) << c.processo << " " << c.empresa << " " << c.entidade;
    }
    EXPECT_TRUE(IgnoraConsultaSefaz(6));
    EXPECT_FALSE(IgnoraConsultaSefaz(5));
    EXPECT_EQ(EntidadeAtiva(5), 1);
    EXPECT_EQ(EntidadeAtiva(6), 0);
    EXPECT_EQ(EntidadeAtiva(99), 0);
}

TEST_F(VelmoFiscal, ValidaPesagemRules) {
    sql("INSERT INTO velmo_ven.parametros (codigo_empresa) VALUES (1)");
    sql("INSERT INTO velmo_ven.parametros (codigo_empresa, permite_pesagem_mult_romaneio, desabilitar_pesagem_balancao) VALUES (2, 1, 1)");
    sql("INSERT INTO velmo_pec.categoria_pesagem VALUES (1, 1), (2, 0)");
    // After id, company and category come the date, the cancelled flag and the tare. Weighing 2 is
    // four days old and weighing 3 exactly three, the oldest age still accepted.
    sql("INSERT INTO velmo_pec.pesagem VALUES "
        "(1, 1, 1, velmo.sysdate(), 0, 1200), "
        "(2, 1, 1, CAST(velmo.sysdate() AS date) - 4, 0, 1200), "
        "(3, 1, 2, CAST(velmo.sysdate() AS date) - 3, 1, 0), "
        "(4, 1, 1, velmo.sysdate(), 0, 1200), "
        "(5, 2, 2, velmo.sysdate(), 0, 1200)");
    // The last column is the parent load: 101 is a child of 100 and shares its weighing 4.
    sql("INSERT INTO velmo_ven.romaneio VALUES (100, 1, 4, NULL), (101, 1, 4, 100), (200, 1, 4, NULL), (300, 2, 5, NULL), (301, 2, 5, NULL)");
    EXPECT_EQ(ValidaPesagem(99, 100), QString("A Pesagem informada não está cadastrada!\n"));
    // The age message stands alone, while the problems of weighing 3 below are gathered into one
    // text. Only the category message, the last, has no line break after it.
    EXPECT_EQ(ValidaPesagem(2, 100),
              QString("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\n"));
    EXPECT_EQ(ValidaPesagem(1, 100), QString());   // created today, after midnight
    EXPECT_EQ(ValidaPesagem(3, 100),
              QString("Esta Pesagem está cancelada!\nEsta Pesagem não possui a tara informada!\n"
                      "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!"));
    // Weighing 4 is on load 100, its child 101 and on load 200.
    EXPECT_EQ(ValidaPesagem(4, 100), QString("A Pesagem informada já está relacionada ao Romaneio: 200. Verifique!\n"));
    // Seen from load 200, the load named is the parent 100 and not its child 101.
    EXPECT_EQ(ValidaPesagem(4, 200), QString("A Pesagem informada já está relacionada ao Romaneio: 100. Verifique!\n"));
    sql("UPDATE velmo_ven.romaneio SET id_pesagem = NULL WHERE sequencial_romaneio = 200");
    // Once 200 has let go of the weighing, parent and child may both use it, whichever of the two
    // asks.
    EXPECT_EQ(ValidaPesagem(4, 101), QString());
    EXPECT_EQ(ValidaPesagem(4, 100), QString());
    EXPECT_EQ(ValidaPesagem(5, 300), QString());   // the company allows several loads and skips the category check
}

// A recent weighing without a category, or of a company without sales parameters, is judged by
// the default rules, not refused as "more than 3 days" old.
TEST_F(VelmoFiscal, ValidaPesagemWithoutCategoryOrParametersUsesTheDefaults) {
    sql("INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'Três')");
    sql("INSERT INTO velmo_ven.parametros (codigo_empresa) VALUES (1)");
    sql("INSERT INTO velmo_ven.parametros (codigo_empresa, desabilitar_pesagem_balancao) VALUES (2, 1)");
    sql("INSERT INTO velmo_pec.categoria_pesagem VALUES (1, 1)");
    // Weighings 6, 7 and 9 have no category and company 3 has no parameters row. A query that
    // joined these tables strictly would lose the weighing altogether, so both must be optional.
    sql("INSERT INTO velmo_pec.pesagem VALUES (6, 1, NULL, velmo.sysdate(), 0, 1200), (7, 2, NULL, velmo.sysdate(), 0, 1200), "
        "(8, 3, 1, velmo.sysdate(), 0, 1200), (9, 3, NULL, CAST(velmo.sysdate() AS date) - 4, 0, 1200)");
    sql("INSERT INTO velmo_ven.romaneio VALUES (100, 3, 8, NULL), (200, 3, 8, NULL)");
    EXPECT_EQ(ValidaPesagem(6, 100),
              QString("A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!"));
    EXPECT_EQ(ValidaPesagem(7, 100), QString());   // the company skips the category check
    // No parameters: one load per weighing, as a new parameters row would say.
    EXPECT_EQ(ValidaPesagem(8, 100), QString("A Pesagem informada já está relacionada ao Romaneio: 200. Verifique!\n"));
    // Neither category nor parameters exist here, but the age rule still applies and is reported
    // alone.
    EXPECT_EQ(ValidaPesagem(9, 100),
              QString("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\n"));
}

TEST_F(VelmoFiscal, CategoryPermissionsResourcesAndRegions) {
    VelmoMensagens msgs;
    // Expected dialogs are queued in the order they will be raised: first the inactive category 2,
    // then the unknown 3. Category 0 means none chosen and passes without a dialog.
    msgs.espera("MessageBox", "Atenção! Esta categoria está desativada!").espera("MessageBox", "Categoria não cadastrada!");
    sql("INSERT INTO velmo_ven.categoria_pedido VALUES (1, 1), (2, 0)");
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    EXPECT_FALSE(CategoriaPedidoAtiva(2));
    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    // An assertion that stops the test, because the lines below index the list.
    ASSERT_EQ(msgs.vistas().size(), 2u);
    EXPECT_EQ(msgs.vistas()[0].caption, QString("Atenção"));
    EXPECT_EQ(msgs.vistas()[0].icon, QString("error"));
    EXPECT_EQ(msgs.vistas()[0].text, QString("Atenção! Esta categoria está desativada!"));
    EXPECT_EQ(msgs.vistas()[1].caption, QString("Atenção"));
    EXPECT_EQ(msgs.vistas()[1].icon, QString("warning"));

    const QString semPermissao = "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                                 "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
    msgs.espera("MessageDlg", semPermissao).espera("MessageDlg", semPermissao);
    EXPECT_THROW(VerificaPermissaoCTe(), rtl::EAbort);   // no employee row
    // The database fills in the user name in upper case, so the row matches whichever login runs
    // the test. This row lets the check pass; setting the permission to 0 afterwards makes it
    // refuse again.
    db->exec("INSERT INTO velmo_rh.funcionario VALUES (1, upper(session_user), 'Eu', NULL)");
    EXPECT_NO_THROW(VerificaPermissaoCTe());
    sql("UPDATE velmo_rh.funcionario SET cte_permitir_faturar = 0");
    EXPECT_THROW(VerificaPermissaoCTe(), rtl::EAbort);
    // The list keeps the two category dialogs from before, so the permission ones are at indexes 2
    // and 3.
    ASSERT_EQ(msgs.vistas().size(), 4u);
    EXPECT_EQ(msgs.vistas()[3].text, semPermissao);
    EXPECT_EQ(msgs.vistas()[3].icon, QString("warning"));
    EXPECT_TRUE(VerificaAcessoTela("F_Faturamento", "Imprimir"));

    sql("INSERT INTO velmo_mat.integracao_api VALUES (1, 'Serviço Webhooks Velmo', 'https://127.0.0.1/h'), (2, 'Sem Endereco', '')");
    sql("INSERT INTO velmo_mat.integracao_recurso VALUES (1, 1, 'Reclassificacao'), (2, 2, 'Outro')");
    // Part of the API's name is enough and case is ignored, for the resource too. The resource
    // must belong to that same API, and a percent sign is plain text, not a wildcard that matches
    // every name.
    EXPECT_TRUE(RecursoApiHabilitado("webhooks", "RECLASSIFICACAO"));
    EXPECT_FALSE(RecursoApiHabilitado("webhooks", "Outro"));
    EXPECT_FALSE(RecursoApiHabilitado("Sem Endereco", "Outro"));
    EXPECT_FALSE(RecursoApiHabilitado("%", "Reclassificacao"));

    sql("INSERT INTO velmo_mat.estado VALUES ('PR', 4)");
    // The trailing blank of 'PR ' must not stop the match with state PR. ZZ has no state row and
    // gives an invalid variant.
    sql("INSERT INTO velmo_fin.cliente VALUES (1, 'PR '), (2, NULL), (3, 'ZZ')");
    EXPECT_EQ(RetornaRegiaoCliente(1).toInt(), 4);
    EXPECT_EQ(RetornaRegiaoCliente(2).toString(), QString());
    EXPECT_FALSE(RetornaRegiaoCliente(3).isValid());
}

TEST_F(VelmoFiscal, PackageFunctionsGetTheirArgumentsInOrder) {
    // Stand-ins of the other subsystems' functions, made by the administrator (the library's
    // role may not change the schema) and dropped at the end.
    // The database's own single-phase and release rules are put aside meanwhile.
    const char* standIns[] = {
        "ALTER FUNCTION velmo_fin.pkg_titulo_pagar__liberacaovencimentopagar(numeric, numeric, varchar, varchar, timestamp) "
        "RENAME TO pkg_titulo_pagar__liberacaovencimentopagar_guardada",
        "ALTER FUNCTION velmo_ven.pkg_produto_origem_combustivel__produto_tributacao_monofasica(numeric, varchar) "
        "RENAME TO pkg_produto_origem_combustivel__produto_tributacao_monofasica_guardada",
        "CREATE FUNCTION velmo_ven.pkg_produto_origem_combustivel__produto_tributacao_monofasica(p_produto numeric, p_tipo varchar) "
        "RETURNS numeric LANGUAGE sql AS $$ SELECT CASE WHEN p_tipo = 'E' THEN p_produto ELSE NULL END $$",
        "CREATE FUNCTION velmo_fin.pkg_titulo_pagar__liberacaovencimentopagar(e numeric, f numeric, t varchar, u varchar, d timestamp) "
        "RETURNS numeric LANGUAGE sql AS $$ SELECT e * 1000 + f + length(t) * 100 + length(u) * 10 + extract(day FROM d) * 0 $$"};
    for (const char* f : standIns) testdb::exec(f);
    struct Remove {
        platform::db::Database& d;
        ~Remove() {
            d.rollback();
            testdb::exec("DROP FUNCTION velmo_ven.pkg_produto_origem_combustivel__produto_tributacao_monofasica; "
                         "ALTER FUNCTION velmo_ven.pkg_produto_origem_combustivel__produto_tributacao_monofasica_guardada(numeric, varchar) "
                         "RENAME TO pkg_produto_origem_combustivel__produto_tributacao_monofasica; "
                         "DROP FUNCTION velmo_fin.pkg_titulo_pagar__liberacaovencimentopagar; "
                         "ALTER FUNCTION velmo_fin.pkg_titulo_pagar__liberacaovencimentopagar_guardada(numeric, numeric, varchar, varchar, timestamp) "
                         "RENAME TO pkg_titulo_pagar__liberacaovencimentopagar");
        }
    } remove{*db};
    EXPECT_EQ(ProdutoTributacaoMonofasica("E", 42), 42);
    EXPECT_EQ(ProdutoTributacaoMonofasica("S", 42), 0);
    EXPECT_EQ(LiberacaoVencimentoPagar("123", "JOSE", 2, 7, QDate(2024, 5, 10)), 2000 + 7 + 300 + 40);
    // The receivables' own formatting: the instalment after the separator, in the format's width.
    EXPECT_EQ(FormataNumeroTituloReceber("123", "/", "NNN", 1, "2"), QString("123/002"));
}
