// The entry notes of the freight letters a letter print listed: each letter in a transaction of
// its own, a reprinted letter that has its note skipped, the own fleet left out, and a letter the
// database refuses stopping the run with its reason, the notes before it kept.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_Nativo_Comprovante.h"
#include "edoc/U_eDoc_Nativo_Comprovante_SQL.h"
#include "platform/db/DataSet.h"
#include "fixtures/Demo.h"
#include "frame/U_VELMO.h"

namespace {

constexpr int kEmpresa = demo::EmpresaExpedicaoSimplificada;

// CT-e 197101-197105 of company 3, one letter each (19711-19715); the fourth is the own fleet's.
class NotaEntradaCartaFrete : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        db().exec("INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES "
                  "(197101, 'TRANSPORTES SUBCONTRATADOS', '22.333.444/0001-55'), (197102, 'OUTRO SUBCONTRATADO', '33.444.555/0001-66')");
        db().exec("INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (197101, :e)", {{"e", kEmpresa}});
        db().exec("INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, situacao, fechado, numero_documento, serie, tipo_cte, "
                  "forma_emissao, tomador_papel) SELECT 197100 + n, 197101, :e, 'A', 1, 9700 + n, '1', 0, 1, 0 FROM generate_series(1, 5) n",
                  {{"e", kEmpresa}});
        db().exec("INSERT INTO velmo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, subcontratado_frota_propria, "
                  "total_subcontratacao) SELECT 19710 + n, 197100 + n, CASE WHEN n = 5 THEN 197102 ELSE 197101 END, "
                  "CASE WHEN n = 4 THEN 1 ELSE 0 END, 100 FROM generate_series(1, 5) n");
        // The first letter was printed and has its note.
        db().exec("INSERT INTO velmo_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete) VALUES (197101, 19711)");
        adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) VALUES (197101, 19711)");
    }
    // The print's lists as the letter print reads them: the CT-e ticked (key 1), the letters
    // printed for the first time (key 6) and those printed before (key 5); then the notes.
    void gera(const QList<long long>& primeiras, const QList<long long>& reimpressas) {
        for (int k : {1, 5, 6}) velmo::LimpaClausulaIn(k);
        velmo::InsereClausulaInNumeros(1, primeiras + reimpressas);
        velmo::InsereClausulaInNumeros(6, primeiras);
        velmo::InsereClausulaInNumeros(5, reimpressas);
        platform::db::Query p, r;
        for (auto [q, chave] : {std::pair{&p, 6}, std::pair{&r, 5}}) {
            q->SetSql(QString::fromUtf8(edoc::Q_CartaFrete_SQL));
            q->ParamByName(QStringLiteral("chave")).setAsInteger(chave);
            q->Open();
        }
        edoc::geraNotaEntradaCartaFrete(&p, &r);
    }
    // The package's stand-in: a note for the letter, refused for the CT-e given.
    void pacote(long long recusa) {
        adminSql("CREATE OR REPLACE FUNCTION velmo_fis.pkg_cte__gerar_nota_entrada_carta_frete(p_id_cte numeric) RETURNS void "
                 "LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN "
                 "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) "
                 "  SELECT 800000 + cf.sequencial_carta_frete, cf.sequencial_carta_frete FROM velmo_fis.cte_carta_frete cf "
                 "   WHERE cf.id_cte = p_id_cte; "
                 "IF p_id_cte = " + std::to_string(recusa) + " THEN RAISE EXCEPTION 'Fornecedor da carta sem cadastro'; END IF; END $$");
    }
    long long notas(long long carta) {
        return db().scalar("SELECT count(*) FROM velmo_mat.nota_entrada WHERE sequencial_carta_frete = :c", {{"c", carta}}).toLongLong();
    }
};

}  // namespace

TEST_F(NotaEntradaCartaFrete, AFailingLetterStopsTheRunWithTheDatabasesReasonAndTheNotesBeforeStay) {
    pacote(197103);
    try {
        gera({197102, 197103, 197104, 197105}, {197101});
        ADD_FAILURE() << "the refusal did not stop the run";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Fornecedor da carta sem cadastro"))) << e.what();
    }
    EXPECT_EQ(notas(19711), 1);
    EXPECT_EQ(notas(19712), 1);
    EXPECT_EQ(notas(19713), 0);
    EXPECT_EQ(notas(19715), 0);
}

TEST_F(NotaEntradaCartaFrete, PrintedLettersWithANoteAndTheOwnFleetAreSkipped) {
    pacote(0);
    // A subcontractor with the CNPJ of a company of the system is the own fleet too.
    db().exec("UPDATE velmo_ven.entidade SET cpf_cnpj = (SELECT cgc FROM velmo_fis.empresa WHERE codigo_empresa = :e) WHERE id_entidade = 197102",
              {{"e", kEmpresa}});
    gera({197102, 197103, 197104, 197105}, {197101});
    EXPECT_EQ(notas(19711), 1);
    EXPECT_EQ(notas(19712), 1);
    EXPECT_EQ(notas(19713), 1);
    EXPECT_EQ(notas(19714), 0);
    EXPECT_EQ(notas(19715), 0);
    // Their reprints add nothing; a print that listed no letter (only the DACTE) neither.
    db().exec("INSERT INTO velmo_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete) "
              "VALUES (197102, 19712), (197103, 19713)");
    gera({}, {197101, 197102, 197103});
    edoc::geraNotaEntradaCartaFrete(nullptr, nullptr);
    EXPECT_EQ(notas(19712), 1);
    EXPECT_EQ(notas(19713), 1);
}
