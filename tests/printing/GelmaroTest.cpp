// Gelmaro's form: the screen's key list on the form's own query, one job after the set-up, 18 rows on
// the first sheet and the brought-forward line with 17 on each further one, an observation row two;
// the form number's last six digits, the workstation's time, the numbering by the screen's form
// control; a bad list refused before any query, a cancelled set-up or a failed note leaving nothing
// sent.
#include <gtest/gtest.h>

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
#include "printing/MotorNotaSaida.h"
#include "printing/U_ImpressaoNotaSaida.h"

using namespace notateste;

namespace gelmaroteste {

QDateTime relogioFixo() { return QDateTime(QDate(2026, 12, 15), QTime(10, 11, 12)); }

class Gelmaro : public NotaSaidaTeste {
protected:
    void SetUp() override {
        NotaSaidaTeste::SetUp();
        printing::DefineRelogioEstacao(&relogioFixo);
    }
    void TearDown() override {
        printing::DefineRelogioEstacao(nullptr);
        NotaSaidaTeste::TearDown();
    }
    Nota nota(int seq, int itens) {
        Nota n;
        n.seq = seq;
        n.numero = seq + 1000;
        n.itens = itens;
        return n;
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
        printing::ImpressaoNotaSaidaGelmaro(&variavel);
    }
    const platform::print::DotMatrixPrinter* imp() const { return tela->RDprint2; }
    std::string notas() {
        return valor("SELECT string_agg(situacao || serie || nota_saida, ',' ORDER BY sequencial_nota_saida) FROM velmo_mat.nota_saida");
    }
};

}  // namespace gelmaroteste

using gelmaroteste::Gelmaro;

// The rows by sheet: 18 fill the first; 19 carry out on line 39 and bring the total forward on line
// 21 of the second, row 19 on 22; 36 make 18, 17 and 1. The 19-row note is the golden page.
TEST_F(Gelmaro, LinhasPorFolhaETransporte) {
    const struct {
        int itens;
        std::size_t folhas;
        int ultimaLinhaFolha1;  // the first sheet's last item line
    } casos[] = {{18, 1, 38}, {19, 2, 38}, {36, 3, 38}};
    // The carrier's document comes from its entity.
    executaSql("UPDATE velmo_ven.entidade SET tipo_entidade = 'J', cpf_cnpj = '44555666000172' WHERE id_entidade = 4605");
    int seq = 4601;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.itens);
        criaNota(nota(seq, c.itens));
        roda(QString::number(seq));
        ASSERT_TRUE(script.Done());
        ASSERT_EQ(imp()->Paginas().size(), c.folhas);
        EXPECT_FALSE(naFolha(imp(), 1, c.ultimaLinhaFolha1, 1).isEmpty());
        if (c.folhas == 1) {
            EXPECT_TRUE(naFolha(imp(), 1, 39, 28).isEmpty());
            EXPECT_FALSE(naFolha(imp(), 1, 42, 114).isEmpty());
        } else {
            EXPECT_TRUE(naFolha(imp(), 1, 39, 28).startsWith(QStringLiteral("A TRANSPORTAR....    ")));
            EXPECT_EQ(naFolha(imp(), 1, 42, 14), QStringLiteral("******"));
            EXPECT_EQ(naFolha(imp(), 1, 63, 124), QString::number(seq + 1000));
            EXPECT_TRUE(naFolha(imp(), 2, 21, 10).startsWith(QStringLiteral("DE TRANSPORTE .....  ")));
            EXPECT_FALSE(naFolha(imp(), 2, 22, 1).isEmpty());
            EXPECT_EQ(naFolha(imp(), 2, 3, 124), QString::number(seq + 1000));
        }
        if (c.folhas == 3) {
            // 17 rows on the second sheet (22 to 38), then one on the third.
            EXPECT_FALSE(naFolha(imp(), 2, 38, 1).isEmpty());
            EXPECT_TRUE(naFolha(imp(), 2, 39, 28).startsWith(QStringLiteral("A TRANSPORTAR")));
            EXPECT_FALSE(naFolha(imp(), 3, 22, 1).isEmpty());
            EXPECT_TRUE(naFolha(imp(), 3, 23, 1).isEmpty());
        }
        EXPECT_EQ(naFolha(imp(), c.folhas, 47, 107), QStringLiteral("44.555.666/0001-72"));
        if (c.itens == 19) confereGabarito(QStringLiteral("gelmaro.dump"), imp()->Dump());
        ++seq;
    }
    EXPECT_EQ(notas(), "I15601,I15602,I15603");
}

// The form number's last six digits; a null rate prints the percent sign alone and a rate its value;
// an observation row leaves its line blank and prints on the next at column 15, counting two rows;
// with form control the numbers are the screen's, two apart, and the series "U".
TEST_F(Gelmaro, NumeroAliquotaObservacaoEFormulario) {
    Nota a = nota(4601, 3);
    a.numero = 1234567;
    a.gruposObservacao = 1;
    criaNota(a);
    executaSql("INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('PR', 1);"
               "INSERT INTO velmo_ven.item_grupo_icms (codigo_grupo_icms, sequencial_categoria_pedido, destino, codigo_situacao_tributaria,"
               " aliquota, observacao) VALUES (4601, 209, 1, '000', 12, 'DIFERIMENTO PARCIAL DO ICMS')");
    roda(QStringLiteral("4601"));
    EXPECT_EQ(naFolha(imp(), 1, 3, 124), QStringLiteral("234567"));
    EXPECT_EQ(naFolha(imp(), 1, 14, 126), QStringLiteral("10:11:12"));
    // Products by unit, line and code: the group's product (121) is among them; its rate prints.
    QStringList aliquotas;
    for (int linha = 21; linha <= 23; ++linha) aliquotas << naFolha(imp(), 1, linha, 132);
    EXPECT_EQ(aliquotas.join(QLatin1Char(',')), QStringLiteral("%,%,12%"));
    EXPECT_TRUE(naFolha(imp(), 1, 24, 15).isEmpty());
    EXPECT_EQ(naFolha(imp(), 1, 25, 15), QStringLiteral("(4601) DIFERIMENTO PARCIAL DO ICMS"));
    EXPECT_EQ(notas(), "I11234567");

    Nota b = nota(4602, 2), c = nota(4603, 2);
    criaNota(b);
    criaNota(c);
    tela->controla_formulario = 1;
    tela->numero_nota_inicial = 700;
    executaSql("UPDATE velmo.config_velmo SET controla_formulario = 1");
    roda(QStringLiteral("4602,4603"));
    EXPECT_EQ(naFolha(imp(), 1, 3, 124), QStringLiteral("700"));
    EXPECT_EQ(naFolha(imp(), 2, 3, 124), QStringLiteral("702"));
    EXPECT_EQ(tela->numero_nota_inicial, 704);
    EXPECT_EQ(notas(), "I11234567,IU5602,IU5603");
}

// The screen's list: two keys print two notes in one job; an empty list prints and writes nothing
// and asks nothing; a list with an entry that is no number is refused before any query.
TEST_F(Gelmaro, ListaDeChaves) {
    criaNota(nota(4601, 2));
    criaNota(nota(4602, 2));
    roda(QStringLiteral("4601,4602"));
    EXPECT_EQ(imp()->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    EXPECT_EQ(imp()->Paginas().size(), 2u);
    EXPECT_EQ(notas(), "I15601,I15602");

    executaSql("UPDATE velmo_mat.nota_saida SET situacao = 'G'");
    db->log().keepSent = true;
    for (const char* lista : {"", "4601;DROP TABLE velmo_mat.nota_saida"}) {
        SCOPED_TRACE(lista);
        const std::size_t antes = db->log().sent().size();
        tela->clausula_in = QString::fromUtf8(lista);
        printing::VariavelNotaFaturada variavel;
        variavel = tela.get();
        QString erro;
        try {
            printing::ImpressaoNotaSaidaGelmaro(&variavel);
        } catch (const rtl::Exception& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro.isEmpty(), std::string(lista).empty()) << erro.toStdString();
        if (!erro.isEmpty()) {
            EXPECT_TRUE(erro.startsWith(QStringLiteral("A lista de notas a imprimir é inválida"))) << erro.toStdString();
        }
        for (std::size_t i = antes; i < db->log().sent().size(); ++i)
            EXPECT_FALSE(db->log().sent()[i].sql.contains("PRG#6466")) << db->log().sent()[i].sql.toStdString();
        EXPECT_EQ(imp()->DumpTrabalhos().count(QStringLiteral("== trabalho")), 1);
    }
    EXPECT_EQ(notas(), "G15601,G15602");
}

// A cancelled set-up sends and writes nothing and closes the job, and the next run opens as usual;
// a note that fails leaves the ones before it marked, itself as it was, and nothing of the job sent.
TEST_F(Gelmaro, SetupCanceladoEFalhaNumaNota) {
    for (int s = 4601; s <= 4603; ++s) criaNota(nota(s, 2));
    EXPECT_THROW(roda(QStringLiteral("4601,4602,4603"), false), rtl::EAbort);
    EXPECT_FALSE(imp()->Aberto());
    EXPECT_TRUE(imp()->Paginas().empty());
    EXPECT_EQ(notas(), "G15601,G15602,G15603");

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
    EXPECT_EQ(notas(), "I15601,G15602,G15603");
    EXPECT_FALSE(imp()->DumpTrabalhos().contains(QStringLiteral("== trabalho 2\n")));
    EXPECT_TRUE(script.Done());
}
