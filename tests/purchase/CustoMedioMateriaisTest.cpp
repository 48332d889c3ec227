// The average cost that the note's item list shows, against the database: materials whose
// entries differ (never, once, a long history, the latest cancelled, denied, of another company
// or dated ahead, ties of a date, an entry older than the company's newest notes), each given by
// the function as by the rule's own statement over every entry.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/TesteBanco.h"

namespace {

class CustoMedioMateriais : public testdb::TesteBanco {
protected:
    void SetUp() override {
        TesteBanco::SetUp();
        aplicaDemo();
        // Notes copied from the demo's note 2990 with their state, company and day (from today);
        // items copied from its item 29901 with their note, material and unit cost.
        executaSql(
            "INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao) SELECT 'CM' || k, 'KG', 'Material ' || k "
            "FROM generate_series(5570, 5579) k;"
            "CREATE TEMP TABLE notas_cm (nota numeric, situacao varchar, empresa numeric, dia interval) ON COMMIT DROP;"
            "INSERT INTO notas_cm VALUES (5570001, 'F', 1, '-10 day'), (5570002, 'C', 1, '-1 day'), (5570003, 'R', 1, '-1 day'), "
            "(5570004, 'F', 2, '-1 day'), (5570005, 'F', 1, '3 day'), (5570006, 'F', 1, '-2 day'), (5570007, 'F', 1, '-2 day'), "
            "(5570008, 'F', 1, '-30 day'), (5570009, 'F', 1, '-100 day'), (5570010, 'F', 1, '0 day');"
            // The company's newest notes push the oldest entry out of their reach.
            "INSERT INTO notas_cm SELECT 5571000 + k, 'F', 1, '-50 day'::interval + k * interval '1 minute' FROM generate_series(1, 520) k;"
            "INSERT INTO velmo_mat.nota_entrada SELECT (jsonb_populate_record(n, jsonb_build_object('sequencial_nota_entrada', c.nota, "
            "'nota_entrada', c.nota, 'situacao', c.situacao, 'codigo_empresa', c.empresa, "
            "'data_entrada', date_trunc('day', velmo.sysdate()) + c.dia, 'chave_acesso', NULL))).* "
            "FROM velmo_mat.nota_entrada n, notas_cm c WHERE n.sequencial_nota_entrada = 2990;"
            "CREATE TEMP TABLE itens_cm (item numeric, nota numeric, material varchar, valor numeric) ON COMMIT DROP;"
            "INSERT INTO itens_cm VALUES (55700011, 5570001, 'CM5571', 10), (55700012, 5570001, 'CM5572', 20), "
            "(55700013, 5570001, 'CM5573', 30), (55700014, 5570001, 'CM5574', 40), (55700015, 5570001, 'CM5575', 50), "
            "(55700021, 5570002, 'CM5572', 21), (55700031, 5570003, 'CM5573', 31), (55700041, 5570004, 'CM5574', 41), "
            "(55700051, 5570005, 'CM5575', 51), (55700061, 5570006, 'CM5576', 60), (55700071, 5570007, 'CM5576', 61), "
            "(55700091, 5570009, 'CM5577', 77), (55700101, 5570010, 'CM5578', 88);"
            // An older note of the tied material holding many higher item keys.
            "INSERT INTO itens_cm SELECT 55709900 + k, 5570008, 'CM5576', 69 FROM generate_series(1, 60) k;"
            // The long histories: every newest note brings CM5579 and CM5578.
            "INSERT INTO itens_cm SELECT 5571000000 + k * 10 + 1, 5571000 + k, 'CM5579', k FROM generate_series(1, 520) k;"
            "INSERT INTO itens_cm SELECT 5571000000 + k * 10 + 2, 5571000 + k, 'CM5578', 1000 + k FROM generate_series(1, 520) k;"
            "INSERT INTO velmo_mat.item_entrada SELECT (jsonb_populate_record(i, jsonb_build_object('sequencial_item_entrada', c.item, "
            "'sequencial_nota_entrada', c.nota, 'codigo_material', c.material, 'valor_unitario', c.valor))).* "
            "FROM velmo_mat.item_entrada i, itens_cm c WHERE i.sequencial_item_entrada = 29901;"
            "ANALYZE velmo_mat.nota_entrada; ANALYZE velmo_mat.item_entrada");
    }
    // The function's cost of the material in the company, today.
    std::string custo(const std::string& material, int empresa) {
        return valorSql("SELECT c.custo_medio FROM velmo_mat.custo_medio_materiais(ARRAY['" + material + "', '" + material +
                        "', 'CM5571']::varchar[], CAST(velmo.sysdate() AS timestamp), " + std::to_string(empresa) +
                        ") c WHERE c.codigo_material = '" + material + "'");
    }
    // The rule read over every entry of the material.
    std::string regra(const std::string& material, int empresa) {
        return valorSql("SELECT COALESCE((SELECT i.valor_unitario FROM velmo_mat.item_entrada i JOIN velmo_mat.nota_entrada n "
                        "ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE i.codigo_material = '" + material +
                        "' AND n.codigo_empresa = " + std::to_string(empresa) +
                        " AND n.data_entrada <= velmo.sysdate() AND n.situacao NOT IN ('C', 'R') "
                        "ORDER BY n.data_entrada DESC, i.sequencial_item_entrada DESC LIMIT 1), 0)");
    }
};

TEST_F(CustoMedioMateriais, EachMaterialGetsItsLatestCountedEntryWhateverItsHistory) {
    const struct {
        const char* material;
        int empresa;
        const char* custo;
    } casos[] = {
        {"CM5570", 1, "0"},     // never came in
        {"CM5571", 1, "10"},    // once
        {"CM5572", 1, "20"},    // the later entry's note is cancelled
        {"CM5573", 1, "30"},    // the later entry's note is denied
        {"CM5574", 1, "40"},    // the later entry is another company's
        {"CM5574", 2, "41"},    // ... which that company gets
        {"CM5575", 1, "50"},    // the later entry is dated ahead
        {"CM5576", 1, "61"},    // a tie of a date: the later key, past an older note's higher keys
        {"CM5577", 1, "77"},    // older than the company's newest notes
        {"CM5578", 1, "88"},    // a long history, the latest today
        {"CM5579", 1, "520"},   // a long history, the latest among the newest notes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.material) + " " + std::to_string(c.empresa));
        const std::string dado = custo(c.material, c.empresa);
        EXPECT_EQ(dado, regra(c.material, c.empresa));
        EXPECT_EQ(std::stod(dado), std::stod(c.custo));
    }
}

}  // namespace
