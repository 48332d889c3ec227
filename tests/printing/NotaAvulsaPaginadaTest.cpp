// The Sorvents Tulvesa and Dastrova stand-alone forms run through the export table on a printer
// writing to a file: their golden pages, the Sorvents amount in words, instalments, long notes,
// producer line and additional observations; Dastrova's rural-property recipient, form numbers,
// first instalment, rows with the ICMS-group texts among them and carried sheets; Gelmaro's
// customer address, titles two a line, rows by product code, carried sheets and controlled numbers.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QObject>
#include <QSettings>

#include "NotaSaidaTeste.h"
#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "library/U_Impressao_Tabela.h"
#include "fixtures/FakeCups.h"
#include "invoicing/U_Nota_Avulsa.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "printing/MotorNotaSaida.h"

using namespace notateste;

namespace {

// The pasted document type picks one of the macros below, so only the NotaAvulsa rows of the
// export table become entries. The row's argument form is dropped here.
#define PG_LINHA(nome, forma, tipo, rotina) PG_LINHA_##tipo(nome, rotina)
// The lambda captures nothing, so the unary plus turns it into a plain function pointer that fits
// the table's generic type. The entry is given form B whatever the row says, which relies on every
// NotaAvulsa routine taking the two pointers chamaB expects. The trailing comma separates the
// array elements.
#define PG_LINHA_NotaAvulsa(nome, rotina)                                                                       \
    velmo::RotinaImpressao{#nome, velmo::FormaArgumentos::B,                                                   \
                           reinterpret_cast<void (*)()>(+[](void* a, void* b) { velmo::impressao::chamaB(&rotina, a, b); }), \
                           velmo::TipoDocumento::NotaAvulsa},
// The other document types expand to nothing, yet each needs its macro: without one, the pasted
// name would reach the array below as an unknown identifier. A type added to the export table
// needs a line here too.
#define PG_LINHA_NotaSaida(nome, rotina)
#define PG_LINHA_NotaDevolucao(nome, rotina)
#define PG_LINHA_NotaSaidaAvulsaServico(nome, rotina)
#define PG_LINHA_Duplicata(nome, rotina)
#define PG_LINHA_Boleto(nome, rotina)
#define PG_LINHA_CertificadoSanitario(nome, rotina)
#define PG_LINHA_GuiaTransito(nome, rotina)
#define PG_LINHA_FreteCTRC(nome, rotina)
// Rows without a routine leave no entry, so this array does not hold their names.
#define PG_SEM_ROTINA(nome, forma, tipo)
// Static storage keeps the rows alive for as long as the registry may hold the pointer that SetUp
// hands over.
const velmo::RotinaImpressao kPgRotinas[] = {VELMO_TABELA_IMPRESSAO(PG_LINHA, PG_SEM_ROTINA)};

// The forms are chosen by export name at run time, so a misspelling here shows up when a test
// runs, not when it compiles.
const char kSorvents[] = "ex_ImpressaoNotaAvulsaSorventsTulvesa";
const char kDastrova[] = "ex_impressao_nota_avulsa_dastrova";
const char kDastrovaNovo[] = "ex_ImpressaoNotaAvulsaDastrovaNovo";

// A hand-made note of company 1 (keys 3860 to 3889): `itens` lines of one description line each.
struct Manual {
    // All other keys derive from this one: items take seq * 1000 + g and titles seq * 100 + t. A
    // note may therefore have at most 999 items and 99 titles before its keys run into those of
    // the next note.
    int seq = 3860;
    // The number for key 3860. cria stores numero + seq - 3860, so key 3870 gets 7972 and numbers
    // stay distinct when only seq is changed.
    int numero = 7962;
    // 'M' is the origin the tests print; 'A' is the one Dastrova and Gelmaro pass over.
    const char* origem = "M";
    // 'G' is a note not yet printed; a successful print turns it into 'I'.
    const char* situacao = "G";
    int cliente = 4601;
    int itens = 3;
    int titulos = 2;
    // 'C' prints the freight in the CIF line below the items and 0,00 in the freight box; 'F' puts
    // the amount in the box.
    const char* tipoFrete = "C";
    double frete = 45.8;
    // Kept as text so that it reaches the SQL digit for digit, with no rounding through a double.
    const char* valorTotal = "1280.75";
    // An empty text is stored as NULL, by the NULLIF in cria.
    std::string corpo;
    std::string adicionais = "ENTREGAR NA DOCA 3";
};

// Shared ground for the three forms: cria inserts a note, imprime or imprimeDastrova runs an
// export over the selected keys into `imp`, and the helpers below read back the sheets or the
// database. A note has to exist before its key is printed.
class NotaAvulsaPaginada : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        velmo::RegistraRotinasImpressao(kPgRotinas, std::size(kPgRotinas));
        // The insert falls back to an update, so the sequence stands at 1234 whether or not
        // company 1 already has a row. The SIF is the one the producer line prints.
        executaSql("UPDATE velmo_fis.empresa SET sif = '4411' WHERE codigo_empresa = 1;"
                   "INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 1234)"
                   " ON CONFLICT (codigo_empresa) DO UPDATE SET sequencia_nota = 1234;");
        imp.MostrarProgresso = false;
    }
    // Inserts the note, its items and its titles in one batch. The amounts are predictable: item g
    // is worth 10 * g, so 14 items carry 1.050,00 and 32 items carry 5.280,00. Product codes run
    // from 101 to 120 and then start again.
    void cria(const Manual& m) {
        const QString s = QString::number(m.seq);
        // The first arg call fills %1 to %9 in one pass; the two after it fill the lowest marker
        // left, so the item count must come before the customer. The space in `% 20` matters, as
        // Qt would read %20 as a marker. The dollar quotes let the observations hold apostrophes,
        // but a percent sign with a digit in them would be taken for a marker by the later calls.
        QString sql =
            QStringLiteral(
                "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
                " sequencial_transportadora, sequencial_categoria_pedido, especie, serie, data_saida, data_emissao, situacao, origem,"
                " tipo_frete, valor_frete, total_produtos, valor_total, despesas_acessorias, quantidade_volumes, especie_volumes,"
                " peso_bruto, peso_liquido, observacoes_corpo, observacoes_adicionais, placa_veiculo, valor_ipi) VALUES"
                " (%1, %2, 1, %11, 4601, 209, 'NF', '1', TIMESTAMP '2026-12-15 08:30', TIMESTAMP '2026-12-15 08:00', '%3', '%4',"
                " '%5', %6, 1234.5, %7, 12.25, 15, 'CAIXA', 520.5, 498.25, NULLIF($c$%8$c$, ''), NULLIF($a$%9$a$, ''), 'ABC1D23', 3.5);"
                "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                " descricao, unidade, quantidade, peso, valor_unitario, valor_total, aliquota_icms, aliquota_ipi, valor_ipi,"
                " codigo_situacao_tributaria, codigo_natureza_operacao)"
                " SELECT %1 * 1000 + g, %1, 100 + (g - 1) % 20 + 1, 'CORTE BOVINO ' || g, 'KG', 2, 10.5, 18.9, 10 * g, 12, 5, 0.5,"
                " '000', 5101 FROM generate_series(1, %10) g;")
                .arg(s, QString::number(m.numero + m.seq - 3860), QString::fromLatin1(m.situacao), QString::fromLatin1(m.origem),
                     QString::fromLatin1(m.tipoFrete), QString::number(m.frete, 'f', 2), QString::fromLatin1(m.valorTotal),
                     QString::fromStdString(m.corpo), QString::fromStdString(m.adicionais))
                .arg(m.itens)
                .arg(m.cliente);
        // Title t falls due 30 * t days after 1 January 2027 and is worth 100 + t: the first on
        // 31/01/2027 for 101, the second on 02/03/2027 for 102. It is stored as '123-t', so a
        // renumbering by the print shows at once.
        for (int t = 1; t <= m.titulos; ++t)
            sql += QStringLiteral(
                       "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, titulo_adiantamento,"
                       " codigo_empresa_local, data_vencimento, valor) VALUES (%1 * 100 + %2, '123-%2', 0, 1,"
                       " DATE '2027-01-01' + 30 * %2, 100 + %2);"
                       "INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                       " VALUES (%1 * 100 + %2, %1);")
                       .arg(s, QString::number(t));
        executaSql(sql.toStdString());
    }
    // Puts the keys in selection list 0, from which the export takes its notes, and runs the
    // export. The list is cleared first, or the notes of the previous run would be printed again.
    void imprime(const char* exportacao, std::initializer_list<int> notas, bool setup) {
        velmo::LimpaClausulaIn(0);
        for (int n : notas) velmo::InsereClausulaIn(0, (long long)n);
        // The set-up answer has to be queued before the export starts, because the dialog opens
        // inside the call.
        if (setup) confirmaSetup(script);
        QObject dono;
        velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(exportacao), &dono, &imp);
        // Fails if an expected dialog did not come up. It is not reached when the export throws.
        EXPECT_TRUE(script.Done());
    }
    // Dastrova's forms print as the host's stand-alone screen has them: its rural property chosen
    // (0: none); no dialog, no set-up.
    void imprimeDastrova(const char* exportacao, std::initializer_list<int> notas, qint64 propriedade = 0) {
        invoicing::TF_Nota_Avulsa tela;
        // 0 leaves the recipient to the customer's own data.
        tela.id_propriedade_rural = propriedade;
        // The global points at a local object, so it must not outlive this call.
        invoicing::F_Nota_Avulsa = &tela;
        // Clears the global on every way out, also when the refused job throws through here.
        // Declared after `tela`, it is destroyed first, so the pointer is gone before the form is.
        struct Limpa {
            ~Limpa() { invoicing::F_Nota_Avulsa = nullptr; }
        } limpa;
        imprime(exportacao, notas, false);
    }
    // Sets the form control and the last number used; the next draw gives sequencia + 1, apart
    // from numbers ending in six zeros on Dastrova's form. The flag works in opposite ways:
    // Dastrova draws a number while it is 0, Gelmaro while it is not 0. The configuration update
    // has no WHERE and reaches every row of that table.
    void numeracao(const char* controla, long long sequencia) {
        executaSql(std::string("UPDATE velmo.config_velmo SET controla_formulario = ") + controla +
                   "; UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = " + std::to_string(sequencia) +
                   " WHERE codigo_empresa = 1");
    }
    std::string sequencia() {
        return valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
    }
    // Counts the logged statements that contain the fragment, each once. The log also holds the
    // statements of earlier steps, so clear it just before the run to be measured.
    int comandos(const char* trecho) const {
        int n = 0;
        for (const QString& t : db->log().statements()) n += t.contains(QLatin1String(trecho)) ? 1 : 0;
        return n;
    }
    // Moves a finished note to origin 'A', to keep it out of the later cases of the same loop.
    void retira(int seq) {
        executaSql("UPDATE velmo_mat.nota_saida SET origem = 'A' WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // Gives situation, number and titles in one string, such as "G/7983/123-1,123-2". Titles come
    // in key order, not by due date. COALESCE is needed for a note without titles: a NULL there
    // would make the whole string NULL. The checks by substr rely on the one-letter situation at
    // the front.
    std::string estado(int seq) {
        return valor("SELECT situacao || '/' || nota_saida || '/' || COALESCE((SELECT string_agg(t.numero_titulo, ','"
                     " ORDER BY t.sequencial_titulo_receber) FROM velmo_fin.relacionamento_titulo_receber r JOIN velmo_fin.titulo_receber t"
                     " ON t.sequencial_titulo_receber = r.sequencial_titulo_receber WHERE r.sequencial_nota_saida = n.sequencial_nota_saida), '')"
                     " FROM velmo_mat.nota_saida n WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // Every text printed on a line of a sheet (from 0), joined by "|".
    QString linhaNa(std::size_t folha, int l) const {
        QStringList t;
        // A missing sheet reads like a blank line, so check the number of sheets before expecting
        // a line to be empty.
        if (imp.Paginas().size() <= folha) return {};
        // The texts stay in the order they were printed, not by column: a line may read
        // "130:000001|104:X". An expected string has to follow the routine's print order.
        for (const auto& c : imp.Paginas()[folha].chamadas)
            if (c.linha == l) t << QStringLiteral("%1:%2").arg(c.coluna).arg(c.texto);
        return t.join(QLatin1Char('|'));
    }
    // Adds up one kind of incident over all sheets of the run, such as text cut at the width or
    // printed over other text.
    int ocorrencias(platform::print::Ocorrencia::Tipo tipo) const {
        int n = 0;
        for (const auto& p : imp.Paginas())
            for (const auto& o : p.ocorrencias) n += o.tipo == tipo ? 1 : 0;
        return n;
    }

    // Holds the sheets of the latest run only: a two-sheet print after one of seventeen leaves
    // two.
    platform::print::DotMatrixPrinter imp;
};

}  // namespace

// The golden page, with six instalments.
TEST_F(NotaAvulsaPaginada, SorventsGabarito) {
    Manual m;
    m.titulos = 6;
    m.corpo = "PEDIDO 4411 ENTREGA PROGRAMADA";
    cria(m);
    imprime(kSorvents, {m.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    // Compares the whole dump with the stored page, so any moved column or changed text fails here
    // even where no single line is checked.
    confereGabarito(QStringLiteral("sorvents.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    // Printing keeps the stored number 7962 and renames the titles from '123-t' to '7962-t', all
    // six of them.
    EXPECT_EQ(estado(m.seq), "I/7962/7962-1,7962-2,7962-3,7962-4,7962-5,7962-6");
}

// One note per case, the line it shows.
TEST_F(NotaAvulsaPaginada, SorventsBlocos) {
    // 70 + 70 + 1 characters, a different letter for each piece, so a cut in the wrong place shows
    // as a foreign letter on the line. The 141st must not appear on 73.
    const std::string adicionais141 = std::string(70, 'A') + std::string(70, 'B') + "C";
    const struct {
        const char* caso;
        Manual nota;
        const char* sql;  // before the print, undone after it
        // Line of the first sheet, counted from 0.
        int linha;
        // Both are matched as parts of the line. Since each printed text is written as
        // "column:text", a naoContem of ":" demands a line with nothing on it.
        std::string contem, naoContem;  // "": anything, nothing
    } casos[] = {
        {"the amount in words on 19", [] { Manual m; m.valorTotal = "1234.78"; return m; }(), "", 19,
         "17:MIL DUZENTOS E TRINTA E QUATRO REAIS E SETENTA E OITO CENTAVOS|", ""},
        {"eight titles print seven: the seventh on 24", [] { Manual m; m.titulos = 8; m.itens = 0; return m; }(), "", 24,
         "-7|130:30/07/2027|149:    107,00", ""},
        {"nothing of the eighth on 25", [] { Manual m; m.titulos = 8; m.itens = 0; m.tipoFrete = "F"; return m; }(), "", 25, "", ":"},
        {"the producer line without SIF ends in ' SIF '", Manual{}, "UPDATE velmo_fis.empresa SET sif = NULL WHERE codigo_empresa = 1", 71,
         "3:MERCADORIA PRODUZIDA POR Frigorifico Um SIF ", "SIF 4"},
        {"with SIF", Manual{}, "", 71, "3:MERCADORIA PRODUZIDA POR Frigorifico Um SIF 4411", ""},
        {"additional observations of 141: 70 on 72", [&] { Manual m; m.adicionais = adicionais141; return m; }(), "", 72,
         "3:" + std::string(70, 'A'), "B"},
        {"and 70 on 73", [&] { Manual m; m.adicionais = adicionais141; return m; }(), "", 73, "3:" + std::string(70, 'B'), "C"},
        {"the stub's customer and total on 83", Manual{}, "", 83,
         "|35:Cliente: 4601 - ACOUGUE BOM PRECO|100:Valor Total: 1.280,75", ""},
        {"freight of a CIF note on 61 is 0,00", Manual{}, "", 61, "17:0,00|", ""},
        {"freight paid by the customer on 61", [] { Manual m; m.tipoFrete = "F"; return m; }(), "", 61, "17:45,80|", ""},
        {"the CIF line below the items", Manual{}, "", 27, "11:VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 45,80", ""},
    };
    // Each case gets its own key, so its items and titles cannot mix with those of another.
    int seq = 3861;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Manual m = c.nota;
        m.seq = seq++;
        cria(m);
        // Runs after the note exists and before it is printed.
        if (*c.sql) executaSql(c.sql);
        imprime(kSorvents, {m.seq}, true);
        // The added bar closes the last text too, so a pattern ending in "|" pins down a whole
        // text: "17:0,00|" would not accept "17:0,005".
        const std::string l = linhaNa(0, c.linha).toStdString() + "|";
        if (!c.contem.empty()) EXPECT_NE(l.find(c.contem), std::string::npos) << l;
        if (!c.naoContem.empty()) EXPECT_EQ(l.find(c.naoContem), std::string::npos) << l;
        // The undo is fixed to the SIF, so a case whose statement changes anything else would leak
        // into the cases after it.
        if (*c.sql) executaSql("UPDATE velmo_fis.empresa SET sif = '4411' WHERE codigo_empresa = 1");
        retira(m.seq);
    }
}

// 33 product lines: 32 from 24, the carry on 56 over the masked boxes; the second sheet repeats the
// header and the stub's number and opens with the brought-forward line on 24. 500 lines take 17
// sheets (32, then 31 a sheet) with no product line below 55. A note already printed is left alone.
TEST_F(NotaAvulsaPaginada, SorventsFolhasContinuadas) {
    Manual m;
    m.seq = 3870;
    m.itens = 33;
    // Leaves out the CIF line, which would take one more line below the items.
    m.tipoFrete = "F";
    m.adicionais.clear();
    cria(m);
    imprime(kSorvents, {m.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 2u);
    // The first item is on 24, so item 32 is on 55, the last line of the block. The description
    // ends the string because it is printed after the other columns.
    EXPECT_TRUE(linhaNa(0, 55).endsWith(QStringLiteral("10:CORTE BOVINO 32"))) << linhaNa(0, 55).toStdString();
    // The carry is the sum of the items on the sheet: 10 * (1 + ... + 32) = 5280.
    EXPECT_EQ(linhaNa(0, 56), QStringLiteral("10:A TRANSPORTAR....           5.280,00"));
    EXPECT_TRUE(linhaNa(0, 59).startsWith(QStringLiteral("17:********|50:********"))) << linhaNa(0, 59).toStdString();
    EXPECT_EQ(linhaNa(1, 3), QStringLiteral("107:XX|147:007972"));
    EXPECT_EQ(linhaNa(1, 24), QStringLiteral("10:DE TRANSPORTE....           5.280,00"));
    EXPECT_TRUE(linhaNa(1, 25).endsWith(QStringLiteral("10:CORTE BOVINO 33"))) << linhaNa(1, 25).toStdString();
    EXPECT_TRUE(linhaNa(1, 83).startsWith(QStringLiteral("147:007972"))) << linhaNa(1, 83).toStdString();
    EXPECT_TRUE(linhaNa(1, 61).endsWith(QStringLiteral("150:1.280,75"))) << linhaNa(1, 61).toStdString();
    // The 11 characters are "17:" and the eight asterisks.
    EXPECT_EQ(linhaNa(0, 61).left(11), QStringLiteral("17:********"));
    confereGabarito(QStringLiteral("sorvents_duas_folhas.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));

    Manual longa;
    longa.seq = 3871;
    // 32 items fit the first sheet and 31 each later one, whose first line goes to the amount
    // brought forward. After the first, 468 items remain: 15 full sheets and one with 3, which
    // makes 17.
    longa.itens = 500;
    longa.tipoFrete = "F";
    cria(longa);
    imprime(kSorvents, {longa.seq}, true);
    ASSERT_EQ(imp.Paginas().size(), 17u);
    for (std::size_t f = 0; f < imp.Paginas().size(); ++f)
        for (const auto& c : imp.Paginas()[f].chamadas)
            if (c.linha > 55 && c.linha < 59 && !(c.linha == 56 && c.coluna == 10)) ADD_FAILURE() << f << ":" << c.linha << ":" << c.texto.toStdString();
    EXPECT_EQ(linhaNa(16, 24).left(20), QStringLiteral("10:DE TRANSPORTE...."));

    const std::string antes = estado(m.seq);
    // A draw would now give 2, so a reprint that took a number could not go unnoticed.
    executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 1 WHERE codigo_empresa = 1");
    // The set-up dialog is confirmed for a reprint as well.
    imprime(kSorvents, {m.seq}, true);
    EXPECT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(estado(m.seq), antes);
    EXPECT_EQ(valor("SELECT CAST(sequencia_nota AS text) FROM velmo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "1");
}

namespace {

// Rural properties: 3860 without district, city, state, state registration and CNPJ; 3861 with
// everything, a quote in its address.
const char kPropriedades[] =
    "INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, bairro, cidade, uf, cep, inscricao_estadual,"
    " inscricao_produtor, cgc) VALUES"
    " (3860, 'SITIO', 'SITIO BOA VISTA', NULL, NULL, NULL, '87500000', NULL, 'PR-123', ''),"
    " (3861, 'FAZENDA', 'ESTRADA D''AGUA 5', 'RURAL', 'UMUARAMA', 'PR', '87501000', '9876543210', 'X', '99888777000166')";

}  // namespace

// Adds the two rural properties and starts with the flag at 0, under which this form draws a new
// number for a note not yet printed.
class NotaAvulsaDastrova : public NotaAvulsaPaginada {
protected:
    void SetUp() override {
        NotaAvulsaPaginada::SetUp();
        executaSql(kPropriedades);
        numeracao("0", 1234);
    }
};

// The recipient as the note query selects it: the customer's, or the property's for every note of
// the run, "." for what the property lacks.
TEST_F(NotaAvulsaDastrova, DestinatarioDaPropriedadeOuDoCliente) {
    const struct {
        const char* caso;
        int cliente;
        qint64 propriedade;
        const char *l11, *l13, *l15;
    } casos[] = {
        {"no property: the customer's", 4601, 0, "24:4601- ACOUGUE BOM PRECO LTDA|101:11222333000181|126:15/12/2026",
         "24:AV BRASIL 100|81:CENTRO|109:87500-000|126:15/12/2026", "24:UMUARAMA|75:44 3622-1000|92:PR|102:90123456-70|126: 08:30:00"},
        {"a property without district, city, state and CNPJ: '.', the producer's registration and the customer's CNPJ", 4601, 3860,
         "24:4601- ACOUGUE BOM PRECO LTDA|101:11222333000181|126:15/12/2026", "24:SITIO BOA VISTA|81:.|109:87500000|126:15/12/2026",
         "24:.|75:44 3622-1000|92:.|102:PR-123|126: 08:30:00"},
        {"a property with a quote in its address and its own CNPJ", 4601, 3861,
         "24:4601- ACOUGUE BOM PRECO LTDA|101:99888777000166|126:15/12/2026", "24:ESTRADA D'AGUA 5|81:RURAL|109:87501000|126:15/12/2026",
         "24:UMUARAMA|75:44 3622-1000|92:PR|102:9876543210|126: 08:30:00"},
        {"a foreign customer: no document, postal code, state, registration or phone", 4603, 0,
         "24:4603- IMPORTADORA DEL PLATA SA|126:15/12/2026", "24:CALLE 9 1|81:PUERTO|126:15/12/2026", "126: 08:30:00"},
        {"a foreign customer at a property: the property's registration, postal code and state", 4603, 3861,
         "24:4603- IMPORTADORA DEL PLATA SA|126:15/12/2026", "24:ESTRADA D'AGUA 5|81:RURAL|109:87501000|126:15/12/2026",
         "24:UMUARAMA|92:PR|102:9876543210|126: 08:30:00"},
    };
    int seq = 3872;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Manual m;
        m.seq = seq++;
        m.cliente = c.cliente;
        cria(m);
        // The property belongs to the run, not to the note: it goes through the screen object, and
        // nothing is stored with the note.
        imprimeDastrova(kDastrova, {m.seq}, c.propriedade);
        EXPECT_EQ(linhaNa(0, 11).toStdString(), c.l11);
        EXPECT_EQ(linhaNa(0, 13).toStdString(), c.l13);
        EXPECT_EQ(linhaNa(0, 15).toStdString(), c.l15);
        retira(m.seq);
    }
}

// The company's next form number (1000000 skipped: its last six digits are zeros), printed in plain
// digits, its last six; the earliest of three titles on 16. A printed note keeps its number and
// nothing is drawn or written; with "controla_formulario" not 0 the stored number, the note marked.
// A note of another origin is neither printed nor numbered; a printer that refuses the job leaves
// the note unmarked and the number free.
TEST_F(NotaAvulsaDastrova, NumeroDoFormularioETitulos) {
    Manual m;
    m.seq = 3877;
    m.titulos = 3;
    cria(m);
    // The next number would be 1000000, whose last six digits are zeros. It is skipped, so the
    // note gets 1000001 and the form shows 000001.
    numeracao("0", 999999);
    imprimeDastrova(kDastrova, {m.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:000001|104:X"));
    EXPECT_EQ(linhaNa(0, 64), QStringLiteral("124:000001"));
    // The title carries the full number, unlike the boxes with their six digits. Of the three due
    // dates this is the earliest.
    EXPECT_EQ(linhaNa(0, 16), QStringLiteral("45:Titulo : 1000001-1  VENC : 31/01/2027 Valor : 101"));
    EXPECT_EQ(estado(m.seq), "I/1000001/1000001-1,1000001-2,1000001-3");
    EXPECT_EQ(sequencia(), "1000001");

    // Printed already: the stored number, no draw, nothing written.
    executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 5 WHERE codigo_empresa = 1");
    // The first print drew a number and logged it; without clearing, the count below would include
    // that draw.
    db->log().clear();
    imprimeDastrova(kDastrova, {m.seq});
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:000001|104:X"));
    EXPECT_EQ(comandos("proximo_numero_nota"), 0);
    EXPECT_EQ(estado(m.seq), "I/1000001/1000001-1,1000001-2,1000001-3");
    EXPECT_EQ(sequencia(), "5");

    // No titles: nothing on 16. Another origin in the selection: neither printed nor numbered.
    Manual s;
    s.seq = 3878;
    s.titulos = 0;
    cria(s);
    Manual a;
    a.seq = 3879;
    a.origem = "A";
    cria(a);
    // Both keys are selected, but the note of origin 'A' yields no sheet and takes no number, so
    // the sequence moves by one only, from 5 to 6.
    imprimeDastrova(kDastrova, {s.seq, a.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    EXPECT_EQ(linhaNa(0, 16), QString());
    // A short number is not padded: 6 prints as "6", while the last six digits of 1000001 keep
    // their zeros.
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:6|104:X"));
    EXPECT_EQ(estado(a.seq).substr(0, 1), "G");
    // Key 3879 gives 7962 + 19 = 7981, still the number it was stored with.
    EXPECT_EQ(estado(a.seq).substr(2, 4), "7981");
    EXPECT_EQ(sequencia(), "6");

    // Not controlling the forms: the stored number, the note and its titles marked.
    Manual g;
    g.seq = 3880;
    cria(g);
    // With the flag at 1 this form keeps the stored number, 7962 + 20 = 7982.
    numeracao("1", 6);
    imprimeDastrova(kDastrovaNovo, {g.seq});
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("130:7982|104:X"));
    EXPECT_EQ(estado(g.seq), "I/7982/7982-1,7982-2");
    // The sequence follows the number that was printed, so it jumps from 6 to 7982 although
    // nothing was drawn.
    EXPECT_EQ(sequencia(), "7982");

    // The printer refuses the job after the number was drawn: nothing kept.
    Manual r;
    r.seq = 3881;
    cria(r);
    numeracao("0", 6);
    fakes::FakeCups cups;
    // Gives the printer's destination a queue, so that the job goes to the fake spooler, which can
    // refuse it.
    QSettings().setValue(QStringLiteral("Impressao/Destinos/Epson"), QStringLiteral("EPSON_FX"));
    cups.Recusa("fila parada");
    // The exception leaves through imprimeDastrova, whose guard still clears the global form
    // pointer.
    EXPECT_THROW(imprimeDastrova(kDastrova, {r.seq}), platform::print::ErroImpressao);
    // Number, situation and titles are all as cria stored them: the draw and the marking are
    // undone together with the failed job.
    EXPECT_EQ(estado(r.seq), "G/7983/123-1,123-2");
    EXPECT_EQ(sequencia(), "6");
    EXPECT_FALSE(db->inTransaction());
    cups.Aceita();
    // The same note now gets 7, the number the refused job had drawn and given back.
    imprimeDastrova(kDastrova, {r.seq});
    EXPECT_EQ(estado(r.seq), "I/7/7-1,7-2");
    // Settings outlive the test, so the queue has to be removed for those that follow.
    QSettings().remove(QStringLiteral("Impressao/Destinos/Epson"));
}

// The ICMS-group texts after the items, each below a blank line: 55 characters on one line, 56 on
// two; a rate not stored prints its sign alone. 15 item rows: 14 from 19, line 33 blank, the carry
// on 34; the next sheet opens with the brought-forward line on 18 and the 15th row on 19.
TEST_F(NotaAvulsaDastrova, LinhasEFolhasContinuadas) {
    // One text just fits the 55 columns, the other is one character longer, so its 'C' must fall
    // on a line of its own.
    const std::string t55(55, 'A'), t56 = std::string(55, 'B') + "C";
    // Items 1 and 2 are products 101 and 102, so each brings in one group text. The category 209
    // and the tax situation '000' are those cria gives the note and its items; a change there has
    // to be made here too.
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4601 WHERE codigo_produto = 101;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4602 WHERE codigo_produto = 102;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, observacao) VALUES (4601, 209, 1, '000', '" + t55 + "'), (4602, 209, 1, '000', '" + t56 + "')");
    Manual m;
    m.seq = 3882;
    m.itens = 2;
    m.corpo = "ENTREGA NA DOCA 3";
    cria(m);
    // Key 3882002 is the second item of note 3882. Both of its rates are removed, so the percent
    // sign is printed with no figure before it.
    executaSql("UPDATE velmo_mat.item_nota_servico SET aliquota_icms = NULL, aliquota_ipi = NULL WHERE sequencial_item_nota_servico = 3882002");
    QSettings().setValue(QStringLiteral("ImpressaoNotaSaida/Dastrova/PostoFiscal"), QStringLiteral("123-4"));
    imprimeDastrova(kDastrova, {m.seq});
    ASSERT_EQ(imp.Paginas().size(), 1u);
    confereGabarito(QStringLiteral("dastrova.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::Sobreposto), 0);
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    EXPECT_NE(linhaNa(0, 19).indexOf(QStringLiteral("|135:12%|")), -1) << linhaNa(0, 19).toStdString();
    EXPECT_NE(linhaNa(0, 20).indexOf(QStringLiteral("|137:%|")), -1) << linhaNa(0, 20).toStdString();
    // The items take 19 and 20. Each text then opens with a blank line: the first stands on 22,
    // the second on 24 and 25.
    EXPECT_EQ(linhaNa(0, 21), QString());
    EXPECT_EQ(linhaNa(0, 22), QString::fromStdString("24:" + t55));
    EXPECT_EQ(linhaNa(0, 23), QString());
    EXPECT_EQ(linhaNa(0, 24), QString::fromStdString("24:" + std::string(55, 'B')));
    EXPECT_EQ(linhaNa(0, 25), QStringLiteral("24:C"));
    EXPECT_EQ(linhaNa(0, 35), QStringLiteral("33:ENTREGA NA DOCA 3"));
    EXPECT_EQ(linhaNa(0, 53), QStringLiteral("78:CODIGO DO POSTO FISCAL: 123-4"));
    // Removed before the second form is printed, so its stored page is made without this setting.
    QSettings().remove(QStringLiteral("ImpressaoNotaSaida/Dastrova/PostoFiscal"));

    // The note is already printed, so this is a reprint on the other form and keeps the number
    // drawn above.
    imprimeDastrova(kDastrovaNovo, {m.seq});
    confereGabarito(QStringLiteral("dastrova_novo.dump"), imp.Dump(), QStringLiteral("nota_avulsa"));
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::Sobreposto), 0);
    EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
    // Two bare signs here, one for each missing rate.
    EXPECT_NE(linhaNa(0, 20).indexOf(QStringLiteral("|125:%|129:%|")), -1) << linhaNa(0, 20).toStdString();

    // Without the texts the item rows alone decide where the sheet breaks.
    executaSql("DELETE FROM velmo_ven.item_grupo_icms");
    Manual q;
    q.seq = 3883;
    q.itens = 15;
    cria(q);
    imprimeDastrova(kDastrova, {q.seq}, 3861);
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_TRUE(linhaNa(0, 32).endsWith(QStringLiteral("33:CORTE BOVINO 14"))) << linhaNa(0, 32).toStdString();
    EXPECT_EQ(linhaNa(0, 33), QString());
    // 10 * (1 + ... + 14) = 1050, the items of this sheet alone.
    EXPECT_EQ(linhaNa(0, 34), QStringLiteral("32:A TRANSPORTAR....    1.050,00"));
    EXPECT_TRUE(linhaNa(0, 41).startsWith(QStringLiteral("24:******|52:******"))) << linhaNa(0, 41).toStdString();
    // A continued sheet prints the property's postal code with a hyphen, while the first sheet
    // prints the digits as stored. Both spellings are expected.
    EXPECT_EQ(linhaNa(1, 13), QStringLiteral("24:ESTRADA D'AGUA 5|81:RURAL|109:87501-000|126:15/12/2026"));
    EXPECT_EQ(linhaNa(1, 18), QStringLiteral("32:DE TRANSPORTE .....  1.050,00"));
    EXPECT_TRUE(linhaNa(1, 19).endsWith(QStringLiteral("33:CORTE BOVINO 15"))) << linhaNa(1, 19).toStdString();
    // The note has two titles, yet a continued sheet leaves their line blank.
    EXPECT_EQ(linhaNa(1, 16), QString());
    EXPECT_EQ(linhaNa(0, 13), QStringLiteral("24:ESTRADA D'AGUA 5|81:RURAL|109:87501000|126:15/12/2026"));

    // Ten rows of three description lines: 30 lines take three sheets (14, 13 and 3), whatever the
    // rows alone would have planned, and none runs into the blocks below.
    Manual d;
    d.seq = 3884;
    d.itens = 10;
    cria(d);
    executaSql("UPDATE velmo_mat.item_nota_servico SET descricao = repeat('D', 120) WHERE sequencial_nota_saida = 3884");
    imprimeDastrova(kDastrova, {d.seq});
    ASSERT_EQ(imp.Paginas().size(), 3u);
    for (std::size_t f = 0; f < 3; ++f)
        for (const auto& c : imp.Paginas()[f].chamadas)
            if (c.linha > (f == 0 ? 32 : 31) && c.linha < 35 && !(c.coluna == 32 && c.linha == (f == 0 ? 34 : 33)))
                ADD_FAILURE() << f << ":" << c.linha << ":" << c.coluna << ":" << c.texto.toStdString();
    EXPECT_EQ(linhaNa(1, 33).left(20), QStringLiteral("32:A TRANSPORTAR...."));
    // The first two sheets hold 14 + 13 = 27 lines, just the first nine rows. Row 10 starts the
    // third on 19, and its last piece on 21 has a description and no amounts.
    EXPECT_EQ(linhaNa(2, 21), QStringLiteral("33:") + QString(40, QLatin1Char('D')));
}

namespace {

const char kGelmaro[] = "ex_impressao_nota_avulsa_gelmaro";

QDateTime relogioGelmaro() { return QDateTime(QDate(2026, 12, 15), QTime(9, 41, 7)); }

}  // namespace

// Gelmaro's form (keys 4240 to 4269): no dialog, no set-up, the workstation's time in the header.
class NotaAvulsaGelmaro : public NotaAvulsaPaginada {
protected:
    void SetUp() override {
        NotaAvulsaPaginada::SetUp();
        // For this form 0 means the stored number is used; the numbering test turns the flag to 1
        // itself.
        numeracao("0", 1234);
        printing::DefineRelogioEstacao(&relogioGelmaro);
    }
    void TearDown() override {
        // The clock is shared by the whole process, so the fixed time must be taken back before
        // other tests print.
        printing::DefineRelogioEstacao(nullptr);
        NotaAvulsaPaginada::TearDown();
    }
    Manual gelmaro(int seq, int itens) {
        Manual m;
        m.seq = seq;
        m.itens = itens;
        return m;
    }
    std::string serie(int seq) {
        return valor("SELECT serie FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + std::to_string(seq));
    }
    // A note refused before its sheet: the message, the silent abort, the note left as it was.
    void recusada(int seq) {
        velmo::LimpaClausulaIn(0);
        velmo::InsereClausulaIn(0, (long long)seq);
        // The message must be queued before the run; answering it with OK lets the routine go on
        // to its abort. The exception is expected here directly, which is why this does not go
        // through imprime.
        script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A nota possui mais itens que o permitido!"), platform::ui::mbOK);
        QObject dono;
        EXPECT_THROW(velmo::ExecutaImpressao(velmo::TipoDocumento::NotaAvulsa, QString::fromLatin1(kGelmaro), &dono, &imp), rtl::EAbort);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(estado(seq).substr(0, 1), "G");
    }
};

// 14 body lines on one sheet; 15 carry from 36 with the masked boxes and the number in the stub,
// the header again with the nature cut to 30, the brought-forward line on 20 and line 15 on 21.
TEST_F(NotaAvulsaGelmaro, GabaritosEFolhasContinuadas) {
    executaSql("UPDATE velmo_mat.natureza_operacao SET descricao = 'VENDA DE PRODUCAO DO ESTABELECIMENTO FRIGORIFICO'"
               " WHERE codigo_natureza_operacao = 5101");
    const struct {
        int itens;
        const char* gabarito;
        std::size_t folhas;
    } casos[] = {{14, "gelmaro_14.dump", 1}, {15, "gelmaro_15.dump", 2}};
    int seq = 4240;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        Manual m = gelmaro(seq++, c.itens);
        cria(m);
        // The same sum cria uses; key 4240 gives 7962 + 380 = 8342.
        const QString numero = QString::number(m.numero + m.seq - 3860);
        imprime(kGelmaro, {m.seq}, false);
        ASSERT_EQ(imp.Paginas().size(), c.folhas);
        confereGabarito(QString::fromLatin1(c.gabarito), imp.Dump(), QStringLiteral("nota_avulsa"));
        EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::Sobreposto), 0);
        EXPECT_EQ(ocorrencias(platform::print::Ocorrencia::CortadoLargura), 0);
        EXPECT_EQ(linhaNa(0, 2), QStringLiteral("90:X"));
        EXPECT_EQ(linhaNa(0, 3), QStringLiteral("124:") + numero);
        // The first sheet cuts the nature of the operation to 25 characters, the continued sheet
        // to 30.
        EXPECT_EQ(linhaNa(0, 7), QStringLiteral("2:VENDA DE PRODUCAO DO ESTA|47:5101"));
        EXPECT_EQ(linhaNa(0, 10), QStringLiteral("2:ACOUGUE BOM PRECO LTDA|90:11.222.333/0001-81|125:15/12/2026"));
        EXPECT_EQ(linhaNa(0, 14), QStringLiteral("2:UMUARAMA|84:PR|90:90123456-70|126:09:41:07"));
        EXPECT_EQ(linhaNa(0, 21), QStringLiteral("1:     101|67:000|74:KG|84:  2,00|95:       18,90|115:         10,00|132:  12%|"
                                                "10:CORTE BOVINO 1"));
        // The body starts on 21, so item 14 stands on 34, the last line of the block.
        EXPECT_TRUE(linhaNa(0, 34).contains(QStringLiteral("10:CORTE BOVINO 14"))) << linhaNa(0, 34).toStdString();
        EXPECT_EQ(linhaNa(0, 35), QString());
        if (c.folhas == 1) {
            EXPECT_FALSE(imp.Dump().contains(QStringLiteral("A TRANSPORTAR")));
            EXPECT_EQ(linhaNa(0, 63), QStringLiteral("124:") + numero);
        } else {
            EXPECT_EQ(linhaNa(0, 36), QStringLiteral("28:A TRANSPORTAR....    1.050,00"));
            EXPECT_TRUE(linhaNa(0, 42).startsWith(QStringLiteral("14:******|40:******"))) << linhaNa(0, 42).toStdString();
            EXPECT_EQ(linhaNa(0, 63), QStringLiteral("124:") + numero);
            EXPECT_EQ(linhaNa(1, 7), QStringLiteral("2:VENDA DE PRODUCAO DO ESTABELEC|47:5101"));
            EXPECT_EQ(linhaNa(1, 17), QString());
            EXPECT_EQ(linhaNa(1, 20), QStringLiteral("10:DE TRANSPORTE .....  1.050,00"));
            EXPECT_TRUE(linhaNa(1, 21).contains(QStringLiteral("10:CORTE BOVINO 15"))) << linhaNa(1, 21).toStdString();
            // The last sheet has real amounts where the first one had asterisks, so the line
            // starts at another column.
            EXPECT_TRUE(linhaNa(1, 42).startsWith(QStringLiteral("10:"))) << linhaNa(1, 42).toStdString();
        }
        EXPECT_EQ(estado(m.seq), (QStringLiteral("I/%1/%1-1,%1-2").arg(numero)).toStdString());
        retira(m.seq);
    }
}

// Items by product code, then the ICMS-group texts, each below a blank line (55 characters on one
// line, 56 on two, in 17 cpi); a rate not stored prints its sign alone. Titles two a line from 17
// by due date, eight at most: a ninth refuses the note. A note of another origin is not printed.
TEST_F(NotaAvulsaGelmaro, ItensObservacoesETitulos) {
    const std::string t55(55, 'A'), t56 = std::string(55, 'B') + "C";
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1) ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 1;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4601 WHERE codigo_produto = 101;"
               "UPDATE velmo_ven.produto SET codigo_grupo_icms = 4602 WHERE codigo_produto = 102;"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, observacao) VALUES (4601, 209, 1, '000', '" + t55 + "'), (4602, 209, 1, '000', '" + t56 + "')");
    Manual m = gelmaro(4245, 3);
    m.titulos = 3;
    cria(m);
    // Swaps the codes so that code order is the reverse of entry order: item 3 becomes 101, item 2
    // stays 102 and item 1 becomes 103. Title 424503 is the third of note 4245 and gets the
    // earliest due date, so key order and date order differ as well.
    executaSql("UPDATE velmo_mat.item_nota_servico SET aliquota_icms = NULL WHERE sequencial_item_nota_servico = 4245002;"
               "UPDATE velmo_mat.item_nota_servico SET codigo_produto = 101, descricao = 'PRIMEIRO PELO CODIGO'"
               " WHERE sequencial_item_nota_servico = 4245003;"
               "UPDATE velmo_mat.item_nota_servico SET codigo_produto = 103 WHERE sequencial_item_nota_servico = 4245001;"
               "UPDATE velmo_fin.titulo_receber SET data_vencimento = DATE '2026-12-31' WHERE sequencial_titulo_receber = 424503");
    Manual outra = gelmaro(4246, 1);
    outra.origem = "A";
    cria(outra);
    imprime(kGelmaro, {m.seq, outra.seq}, false);
    ASSERT_EQ(imp.Paginas().size(), 1u);
    const QString n = QString::number(m.numero + m.seq - 3860);
    // The left slot starts at column 2, the right one at 70. By due date the third title comes
    // first, the first fills the right slot, and the second goes to the next line.
    EXPECT_EQ(linhaNa(0, 17).toStdString(),
              QStringLiteral("2:%1-3|24:31/12/2026|44:               103,00|70:%1-1|89:31/01/2027|108:               101,00").arg(n).toStdString());
    EXPECT_EQ(linhaNa(0, 18).toStdString(), QStringLiteral("2:%1-2|24:02/03/2027|44:               102,00").arg(n).toStdString());
    EXPECT_TRUE(linhaNa(0, 21).startsWith(QStringLiteral("1:     101|"))) << linhaNa(0, 21).toStdString();
    EXPECT_TRUE(linhaNa(0, 21).endsWith(QStringLiteral("|10:PRIMEIRO PELO CODIGO"))) << linhaNa(0, 21).toStdString();
    EXPECT_TRUE(linhaNa(0, 22).startsWith(QStringLiteral("1:     102|"))) << linhaNa(0, 22).toStdString();
    EXPECT_TRUE(linhaNa(0, 22).endsWith(QStringLiteral("|132:    %|10:CORTE BOVINO 2"))) << linhaNa(0, 22).toStdString();
    EXPECT_TRUE(linhaNa(0, 23).startsWith(QStringLiteral("1:     103|"))) << linhaNa(0, 23).toStdString();
    EXPECT_TRUE(linhaNa(0, 23).endsWith(QStringLiteral("|132:  12%|10:CORTE BOVINO 1"))) << linhaNa(0, 23).toStdString();
    EXPECT_EQ(linhaNa(0, 24), QString());
    EXPECT_EQ(linhaNa(0, 25), QString::fromStdString("7:" + t55));
    EXPECT_EQ(linhaNa(0, 26), QString());
    EXPECT_EQ(linhaNa(0, 27), QString::fromStdString("7:" + std::string(55, 'B')));
    EXPECT_EQ(linhaNa(0, 28), QStringLiteral("7:C"));
    EXPECT_EQ(estado(outra.seq).substr(0, 1), "G");
    // The number the other note would have printed, 7962 + 386 = 8348, must not occur anywhere in
    // the dump.
    EXPECT_FALSE(imp.Dump().contains(QStringLiteral("%1-1").arg(outra.numero + outra.seq - 3860)));

    // Eight titles fill 17 to 20; a ninth has no slot.
    for (int titulos : {8, 9}) {
        SCOPED_TRACE(titulos);
        // Keys 4247 and 4248, one for each count.
        Manual t = gelmaro(4247 + titulos - 8, 1);
        t.titulos = titulos;
        cria(t);
        if (titulos == 9) {
            recusada(t.seq);
            continue;
        }
        imprime(kGelmaro, {t.seq}, false);
        // Two titles a line from 17 put the seventh and the eighth side by side on 20.
        EXPECT_TRUE(linhaNa(0, 20).startsWith(QStringLiteral("2:%1-7|").arg(t.numero + t.seq - 3860))) << linhaNa(0, 20).toStdString();
        EXPECT_TRUE(linhaNa(0, 20).contains(QStringLiteral("|70:%1-8|").arg(t.numero + t.seq - 3860))) << linhaNa(0, 20).toStdString();
        EXPECT_EQ(estado(t.seq).substr(0, 1), "I");
    }
}

// The body observation in pieces of 90 from 36, the descriptions in pieces of 50 (four at most).
TEST_F(NotaAvulsaGelmaro, PedacosDoCorpoEDaDescricao) {
    // Lengths at the edges: 90 fills one body line and 91 opens a second; 51 does the same for the
    // description. 400 and 230 would need five pieces each, but four are printed and the rest is
    // dropped.
    const struct {
        int corpo, descricao;
        int linhasCorpo, linhasDescricao;
    } casos[] = {{90, 51, 1, 2}, {91, 230, 2, 4}, {400, 50, 4, 1}};
    int seq = 4250;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.corpo << " " << c.descricao);
        Manual m = gelmaro(seq++, 1);
        m.corpo = std::string(std::size_t(c.corpo), 'O');
        cria(m);
        executaSql("UPDATE velmo_mat.item_nota_servico SET descricao = repeat('D', " + std::to_string(c.descricao) +
                   ") WHERE sequencial_nota_saida = " + std::to_string(m.seq));
        imprime(kGelmaro, {m.seq}, false);
        ASSERT_EQ(imp.Paginas().size(), 1u);
        // All four lines are looked at in each case, so those past the last piece are proved
        // blank.
        for (int i = 0; i < 4; ++i) {
            // For 91 characters the second piece is min(90, 91 - 90) = 1 letter. Past the last
            // piece the length would be negative, but then it is not used.
            const QString esperado = i < c.linhasCorpo ? QStringLiteral("7:") + QString(std::min(90, c.corpo - 90 * i), QLatin1Char('O')) : QString();
            EXPECT_EQ(linhaNa(0, 36 + i), esperado) << i;
            const QString d = linhaNa(0, 21 + i);
            const int pedaco = std::min(50, c.descricao - 50 * i);
            if (i < c.linhasDescricao)
                EXPECT_TRUE(d.contains(QStringLiteral("10:") + QString(pedaco, QLatin1Char('D')))) << i << " " << d.toStdString();
            else
                EXPECT_EQ(d, QString()) << i;
        }
        retira(m.seq);
    }
}

// While the forms are controlled a note not yet printed takes the company's next form number and
// is closed with it in series 'U', its titles renumbered; a reprint keeps its number and writes
// nothing. Not controlled: the stored number, the series kept.
TEST_F(NotaAvulsaGelmaro, NumeracaoDoFormulario) {
    Manual a = gelmaro(4255, 1), b = gelmaro(4256, 1);
    cria(a);
    cria(b);
    numeracao("1", 1234);
    // Two notes in one run take 1235 and 1236 in turn, each on a sheet of its own.
    imprime(kGelmaro, {a.seq, b.seq}, false);
    ASSERT_EQ(imp.Paginas().size(), 2u);
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("124:1235"));
    EXPECT_EQ(linhaNa(1, 63), QStringLiteral("124:1236"));
    EXPECT_EQ(estado(a.seq), "I/1235/1235-1,1235-2");
    EXPECT_EQ(estado(b.seq), "I/1236/1236-1,1236-2");
    EXPECT_EQ(serie(a.seq), "U");
    EXPECT_EQ(serie(b.seq), "U");
    EXPECT_EQ(sequencia(), "1236");
    EXPECT_FALSE(db->inTransaction());

    // Drops the two draws of the first run, so the count below covers the reprint alone.
    db->log().clear();
    imprime(kGelmaro, {a.seq}, false);
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("124:1235"));
    EXPECT_EQ(comandos("proximo_numero_nota"), 0);
    EXPECT_EQ(sequencia(), "1236");

    Manual c = gelmaro(4257, 1);
    cria(c);
    // With the flag at 0 nothing is drawn, and the note keeps 7962 + 397 = 8359 and the series '1'
    // from cria. It is still marked as printed and its titles are still renumbered.
    numeracao("0", 1236);
    imprime(kGelmaro, {c.seq}, false);
    const QString n = QString::number(c.numero + c.seq - 3860);
    EXPECT_EQ(linhaNa(0, 3), QStringLiteral("124:") + n);
    EXPECT_EQ(estado(c.seq), (QStringLiteral("I/%1/%1-1,%1-2").arg(n)).toStdString());
    EXPECT_EQ(serie(c.seq), "1");
}
