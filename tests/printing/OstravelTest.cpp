// Ostravel's form: the screen's key list on the form's own query, one job after the set-up; the
// addressee from the note's rural property; four titles valued by their index; the rows under a
// line budget of fifteen; the declaration in seven pieces; the number drawn (skipping six zeros) or
// kept, and the order's batches stamped with it in the note's transaction; a bad list refused
// before any query, a cancelled set-up or a failed note leaving nothing sent.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QFile>

#include "fixtures/TestDb.h"

#include "NotaSaidaTeste.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "printing/LayoutNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace ostravelteste {

class Ostravel : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        executaSql("INSERT INTO velmo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000);"
                   "INSERT INTO velmo_ven.linha_produto (sequencial_linha, descricao) VALUES (4601, 'FERTILIZANTES');"
                   "UPDATE velmo_ven.produto SET sequencial_linha = 4601");
    }
    // A note of `itens` rows already printed (its number 5000 + key), its order's batch on a stock
    // movement of its own.
    Nota nota(int seq, int itens, const char* situacao = "I") {
        Nota n;
        n.seq = seq;
        n.numero = seq + 1000;
        n.itens = itens;
        n.situacao = situacao;
        return n;
    }
    void criaNotaComLote(const Nota& n) {
        criaNota(n);
        const std::string s = std::to_string(n.seq);
        executaSql("INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (" + s +
                   ", " + s + ", 4601);"
                   "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa,"
                   " quantidade, documento) VALUES (" + s + ", 4601, 1, 10, 'ENTRADA');"
                   "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente)"
                   " VALUES (" + s + ", " + s + ", " + s + ")");
    }
    // Runs the export as the screen's print button does: the keys in the screen's list, the set-up
    // answered (confirmed or cancelled).
    void roda(const QString& lista, bool confirma = true) {
        tela->clausula_in = lista;
        velmo::LimpaClausulaIn(0);
        script.ExpectModal(QStringLiteral("SetupImpressora"), [confirma](platform::ui::Form& f) {
            auto& d = static_cast<platform::print::SetupImpressoraMatricial&>(f);
            d.CB_Preview->SetChecked(false);
            (confirma ? d.B_OK : d.B_Cancelar)->Press();
        });
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        printing::ImpressaoNotaSaidaOstravel(&variavel);
    }
    const platform::print::DotMatrixPrinter* imp() const { return tela->RDprint3; }
    std::string notas() {
        return valor("SELECT string_agg(situacao || serie || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida");
    }
    std::string documentos() {
        return valor("SELECT string_agg(documento, ',' ORDER BY sequencial_conta_corrente_produto) FROM velmo_ven.conta_corrente_produto");
    }
    // The lines of a sheet that print item rows (code at column 2), from line 21 to 38.
    QList<int> linhasDeItens(std::size_t folha) {
        QList<int> r;
        for (int linha = 21; linha <= 38; ++linha)
            if (!naFolha(imp(), folha, linha, 2).isEmpty()) r << linha;
        return r;
    }
};

}  // namespace ostravelteste

using ostravelteste::Ostravel;

// The golden page: a note to a rural property, five titles in an index of 2,5 (four printed), 17 rows
// of one line (two sheets), a tax-group observation from line 34, the declaration in seven pieces.
TEST_F(Ostravel, GabaritoComPropriedadeIndiceEDeclaracao) {
    Nota n = nota(4601, 17);
    n.titulos = 5;
    n.gruposObservacao = 1;
    criaNotaComLote(n);
    executaSql("INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, cep, uf, inscricao_estadual)"
               " VALUES (4601, 'SITIO BOA VISTA', 'ESTRADA DO CAFE KM 4', 'CRUZEIRO DO OESTE', '87400-000', 'PR', '9087654321');"
               "UPDATE velmo_mat.nota_saida SET id_propriedade_rural = 4601;"
               "INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1);"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino,"
               " codigo_situacao_tributaria, aliquota, observacao) VALUES (4601, 209, 1, '000', 12, 'DIFERIMENTO PARCIAL DO ICMS');"
               "INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (4601, 'SACA DE SOJA');"
               "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (4601, DATE '2026-12-01', 2.5);"
               "UPDATE velmo_fin.titulo_receber SET codigo_indice = 4601;"
               "UPDATE velmo_ven.romaneio SET nome_motorista = 'JOSE MOTORISTA';"
               "UPDATE velmo_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '44555666000172' WHERE id_entidade = 4605");
    roda(QStringLiteral("4601"));
    ASSERT_TRUE(script.Done());
    ASSERT_EQ(imp()->Paginas().size(), 2u);
    EXPECT_EQ(naFolha(imp(), 1, 12, 2), QStringLiteral("SITIO BOA VISTA-ESTRADA DO CAFE KM 4"));
    EXPECT_EQ(naFolha(imp(), 1, 14, 2), QStringLiteral("CRUZEIRO DO OESTE"));
    EXPECT_EQ(naFolha(imp(), 1, 14, 64), QStringLiteral("9087654321"));
    // 426,92 times 2,5; the fifth title is not printed.
    EXPECT_EQ(naFolha(imp(), 1, 17, 31), QStringLiteral("1.067,30"));
    EXPECT_EQ(naFolha(imp(), 1, 18, 50), QStringLiteral("5601-4"));
    EXPECT_FALSE(imp()->Dump().contains(QStringLiteral("5601-5")));
    EXPECT_EQ(naFolha(imp(), 2, 34, 2), QStringLiteral("(4601) DIFERIMENTO PARCIAL DO ICMS"));
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(naFolha(imp(), 2, 53 + i, 2).isEmpty()) << 53 + i;
    EXPECT_EQ(naFolha(imp(), 2, 53, 2), QStringLiteral("Declaramos que o(s) produto(s) esta(ao) adequadamente embala"));
    EXPECT_EQ(naFolha(imp(), 2, 59, 2), QStringLiteral("(44) 3622-1000"));
    EXPECT_EQ(naFolha(imp(), 1, 40, 78), QStringLiteral("REG. MAPA PR-0123-4"));
    EXPECT_EQ(naFolha(imp(), 2, 47, 4), QStringLiteral("TRANSPORTES RODOSUL LTDA - JOSE MOTORISTA"));
    EXPECT_EQ(naFolha(imp(), 2, 47, 75), QStringLiteral("44.555.666/0001-72"));
    confereGabarito(QStringLiteral("ostravel.dump"), imp()->Dump());
}

// The line budget: 16 one-line rows stay on one sheet; 17 carry the 17th to a second sheet below the
// brought-forward line; 31 make three, the third without rows. A product observation of up to 55
// characters takes a line more (8 rows make 16 lines, one sheet; 9 make two), a longer one two more
// (its characters 56 to 175 on the second).
TEST_F(Ostravel, OrcamentoDeLinhas) {
    const struct {
        int itens;
        const char* observacao;
        std::size_t folhas;
        QList<int> linhasFolha2;  // the item lines of the second sheet
    } casos[] = {
        {16, "", 1, {}},
        {17, "", 2, {23}},
        {31, "", 3, {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37}},
        {8, "ADUBO GRANULADO PARA CAFE, LOTE 17", 1, {}},
        {9, "ADUBO GRANULADO PARA CAFE, LOTE 17", 2, {23}},
        {5, "ADUBO GRANULADO PARA CAFE EM SACOS DE 50 KG - MANTER EM LOCAL SECO E AREJADO, LONGE DE ANIMAIS", 1, {}},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        executaSql("UPDATE velmo_ven.produto SET observacao = NULLIF('" + std::string(c.observacao) + "', '')");
        criaNotaComLote(nota(seq, c.itens));
        roda(QString::number(seq));
        ASSERT_TRUE(script.Done());
        ASSERT_EQ(imp()->Paginas().size(), c.folhas);
        EXPECT_EQ(linhasDeItens(2), c.linhasFolha2);
        if (c.folhas > 1) {
            EXPECT_TRUE(naFolha(imp(), 2, 22, 1).startsWith(QStringLiteral("DE TRANSPORTE .....  "))) << naFolha(imp(), 2, 22, 1).toStdString();
            EXPECT_EQ(naFolha(imp(), 1, 42, 8), QStringLiteral("******"));
            EXPECT_EQ(naFolha(imp(), 1, 39, 8), QStringLiteral("Nr. Pedido: %1").arg(seq + 70000));
            EXPECT_EQ(naFolha(imp(), 1, 42, 82), QStringLiteral("******"));
        }
        const std::size_t ultima = c.folhas;
        EXPECT_EQ(naFolha(imp(), ultima, 42, 82), QStringLiteral("1.234,50"));
        EXPECT_FALSE(naFolha(imp(), ultima, 59, 2).isEmpty());
        if (c.itens == 31) {
            // The second sheet breaks after its last row: the third holds no rows.
            EXPECT_TRUE(naFolha(imp(), 2, 39, 28).startsWith(QStringLiteral("A TRANSPORTAR....    ")));
            EXPECT_TRUE(linhasDeItens(3).isEmpty());
        }
        const QString obs = QString::fromUtf8(c.observacao);
        if (obs.size() > 55) {
            EXPECT_EQ(linhasDeItens(1), (QList<int>{21, 24, 27, 30, 33}));
            EXPECT_EQ(naFolha(imp(), 1, 22, 7), obs.left(55));
            EXPECT_EQ(naFolha(imp(), 1, 23, 7), obs.mid(55).trimmed());
        } else if (!obs.isEmpty()) {
            EXPECT_EQ(naFolha(imp(), 1, 22, 7), obs);
            EXPECT_FALSE(naFolha(imp(), 1, 23, 2).isEmpty());
        }
        ++seq;
    }
}

// The instalments' index: "REAL" in any case and no index leave the values as they are; another
// index multiplies them by its value at the note's issue date.
TEST_F(Ostravel, ValoresPeloIndice) {
    executaSql("INSERT INTO velmo_fin.indice (codigo_indice, descricao) VALUES (4601, 'REAL'), (4602, 'real'), (4603, 'DOLAR');"
               "INSERT INTO velmo_fin.indice_valor (codigo_indice, data, valor) VALUES (4601, DATE '2026-12-01', 3),"
               " (4602, DATE '2026-12-01', 3), (4603, DATE '2026-12-01', 2.5)");
    const struct {
        const char* indice;
        const char* valor;
    } casos[] = {{"4601", "426,92"}, {"4602", "426,92"}, {"4603", "1.067,30"}, {"NULL", "426,92"}};
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.indice);
        Nota n = nota(seq, 2);
        n.titulos = 1;
        criaNotaComLote(n);
        executaSql("UPDATE velmo_fin.titulo_receber SET codigo_indice = " + std::string(c.indice));
        roda(QString::number(seq));
        EXPECT_EQ(naFolha(imp(), 1, 17, 31), QString::fromUtf8(c.valor));
        ++seq;
    }
}

// The numbering and the stamp on the order's batches: a note not yet printed takes the company's next
// form number (3,000,000 skipped) and its batch gets it; a printed note keeps its number and its batch
// gets that again; the sequence moves only for the first. With form control (screen and configuration)
// the screen's running number goes on two a note, the series is "U" and the stored numbers stay.
TEST_F(Ostravel, NumeracaoELotes) {
    executaSql("UPDATE velmo_mat.nota_saida_sequencia SET sequencia_nota = 2999999");
    criaNotaComLote(nota(4601, 2, "G"));
    criaNotaComLote(nota(4602, 2, "I"));
    roda(QStringLiteral("4601,4602"));
    EXPECT_EQ(notas(), "I13000001,I15602");
    EXPECT_EQ(documentos(), "3000001,5602");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), "3000001");
    EXPECT_EQ(tela->numero_nota_inicial, 5602);

    criaNotaComLote(nota(4603, 2, "G"));
    criaNotaComLote(nota(4604, 2, "G"));
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 700;
    executaSql("UPDATE velmo.config_velmo SET controla_formulario = 1");
    roda(QStringLiteral("4603,4604"));
    EXPECT_EQ(notas(), "I13000001,I15602,IU5603,IU5604");
    EXPECT_EQ(documentos(), "3000001,5602,700,702");
    EXPECT_EQ(tela->numero_nota_inicial, 704);
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), "3000001");
}

// A company without its form numbering: refused with a message naming it, nothing written or sent.
TEST_F(Ostravel, EmpresaSemNumeracao) {
    executaSql("DELETE FROM velmo_mat.nota_saida_sequencia");
    criaNotaComLote(nota(4601, 2, "G"));
    tela->clausula_in = QStringLiteral("4601");
    script.ExpectModal(QStringLiteral("SetupImpressora"), [](platform::ui::Form& f) {
        auto& d = static_cast<platform::print::SetupImpressoraMatricial&>(f);
        d.CB_Preview->SetChecked(false);
        d.B_OK->Press();
    });
    script.Expect(QStringLiteral("MessageDlg"), QStringLiteral("A empresa 1 não tem a numeração de notas cadastrada"),
                  platform::ui::mbOK);
    printing::VariavelNotaFaturada variavel;
    variavel = tela.get();
    EXPECT_THROW(printing::ImpressaoNotaSaidaOstravel(&variavel), rtl::EAbort);
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("epson.prn"))));
    EXPECT_EQ(notas(), "G15601");
    EXPECT_EQ(documentos(), "ENTRADA");
}

// The screen's list: two keys print two notes in one job; an empty list prints and writes nothing
// and asks nothing; a list with an entry that is no number is refused before any query.
TEST_F(Ostravel, ListaDeChaves) {
    criaNotaComLote(nota(4601, 2));
    criaNotaComLote(nota(4602, 2));
    roda(QStringLiteral("4601,4602"));
    EXPECT_EQ(imp()->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_EQ(imp()->Paginas().size(), 2u);
    EXPECT_EQ(documentos(), "5601,5602");

    executaSql("UPDATE velmo_ven.conta_corrente_produto SET documento = 'ENTRADA'");
    db->log().keepSent = true;
    for (const char* lista : {"", "4601;DROP TABLE velmo_mat.nota_saida"}) {
        SCOPED_TRACE(lista);
        const std::size_t antes = db->log().sent().size();
        tela->clausula_in = QString::fromUtf8(lista);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        QString erro;
        try {
            printing::ImpressaoNotaSaidaOstravel(&variavel);
        } catch (const rtl::Exception& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro.isEmpty(), std::string(lista).empty()) << erro.toStdString();
        if (!erro.isEmpty()) EXPECT_TRUE(erro.startsWith(QStringLiteral("A lista de notas a imprimir é inválida"))) << erro.toStdString();
        for (std::size_t i = antes; i < db->log().sent().size(); ++i)
            EXPECT_FALSE(db->log().sent()[i].sql.contains("PRG #6467")) << db->log().sent()[i].sql.toStdString();
        EXPECT_EQ(imp()->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    }
    EXPECT_EQ(documentos(), "ENTRADA,ENTRADA");
    EXPECT_TRUE(script.Done());
}

// A cancelled set-up sends and writes nothing and closes the job, and the next run opens as usual;
// a note that fails leaves the ones before it numbered, marked and stamped, itself and its batch as
// they were, and nothing of the job sent.
TEST_F(Ostravel, SetupCanceladoEFalhaNumaNota) {
    for (int s = 4601; s <= 4603; ++s) criaNotaComLote(nota(s, 2, "G"));
    EXPECT_THROW(roda(QStringLiteral("4601,4602,4603"), false), rtl::EAbort);
    EXPECT_FALSE(imp()->Aberto());
    EXPECT_TRUE(imp()->Paginas().empty());
    EXPECT_EQ(notas(), "G15601,G15602,G15603");
    EXPECT_EQ(documentos(), "ENTRADA,ENTRADA,ENTRADA");

    // Note 4602 cannot be marked: its update fails.
    std::string admin = testdb::adminConninfo();
    admin.replace(admin.find("dbname="), std::string::npos, "dbname=" + valor("SELECT current_database()"));
    PGconn* a = PQconnectdb(admin.c_str());
    PGresult* r = PQexec(a, "CREATE FUNCTION velmo_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                            " IF NEW.sequencial_nota_saida = 4602 THEN RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$;"
                            "CREATE TRIGGER falha_teste BEFORE UPDATE ON velmo_mat.nota_saida FOR EACH ROW"
                            " EXECUTE FUNCTION velmo_mat.falha_teste()");
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(a);
    EXPECT_THROW(roda(QStringLiteral("4601,4602,4603")), platform::db::DbError);
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("epson.prn"))));
    EXPECT_FALSE(imp()->Aberto());
    EXPECT_EQ(notas(), "I17001,G15602,G15603");
    EXPECT_EQ(documentos(), "7001,ENTRADA,ENTRADA");
    EXPECT_EQ(valor("SELECT sequencia_nota FROM velmo_mat.nota_saida_sequencia"), "7001");
    EXPECT_TRUE(imp()->DumpTrabalhos().contains(QStringLiteral("(cancelado)")));
    EXPECT_TRUE(script.Done());
}

// The carrier's document from its entity, by the entity's type, whether stored with punctuation or
// not (fourteen digits are a CNPJ); without an entity, the carrier's own CNPJ.
TEST_F(Ostravel, DocumentoDaTransportadora) {
    const struct {
        const char* entidade;  // the carrier's entity: its type and document (NULL: none)
        const char* esperado;
    } casos[] = {
        {"UPDATE velmo_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '44555666000172' WHERE id_entidade = 4605",
         "44.555.666/0001-72"},
        {"UPDATE velmo_ven.entidade SET tipo_entidade = NULL, cpf_cnpj = '32.456.789/0001-86' WHERE id_entidade = 4605",
         "32.456.789/0001-86"},
        {"UPDATE velmo_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '123.456.789-01' WHERE id_entidade = 4605", "123.456.789-01"},
        {"UPDATE velmo_ven.transportadora SET id_entidade = NULL", "44.555.666/0001-72"},
    };
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        criaNotaComLote(nota(seq, 2));
        executaSql(c.entidade);
        roda(QString::number(seq));
        EXPECT_EQ(naFolha(imp(), 1, 47, 75), QString::fromUtf8(c.esperado));
        ++seq;
    }
}
