#pragma once
// The loads the transport-management benchmarks run on.
namespace bench {

// Load 13: notes 4121 and 4122 and 8 copies of 4121 (10 notes); load 11: notes 4118 and 4119 and
// 998 copies of 4118 (1,000 notes);
// each copy with its order and its item. No integration of either load yet.
inline constexpr char kNotasMultiCTe[] = R"SQL(
DELETE FROM velmo_ven.item_multicte; DELETE FROM velmo_ven.romaneio_multicte;
CREATE TEMP TABLE bench_nota AS
SELECT 700000 + g AS id, CASE WHEN g <= 8 THEN 13 ELSE 11 END AS romaneio, CASE WHEN g <= 8 THEN 121 ELSE 118 END AS modelo
  FROM generate_series(1, 1006) g;
INSERT INTO velmo_ven.pedido
SELECT (jsonb_populate_record(p, jsonb_build_object('sequencial_pedido', b.id))).*
  FROM bench_nota b JOIN velmo_ven.pedido p ON p.sequencial_pedido = b.modelo;
INSERT INTO velmo_nfe.nota_fiscal
SELECT (jsonb_populate_record(n, jsonb_build_object('id_nota_fiscal', b.id, 'numero_documento', b.id))).*
  FROM bench_nota b JOIN velmo_nfe.nota_fiscal n ON n.id_nota_fiscal = b.modelo;
INSERT INTO velmo_mat.nota_saida
SELECT (jsonb_populate_record(s, jsonb_build_object('sequencial_nota_saida', b.id, 'nota_saida', b.id, 'id_nota_fiscal', b.id,
                                                    'sequencial_pedido', b.id))).*
  FROM bench_nota b JOIN velmo_mat.nota_saida s ON s.id_nota_fiscal = b.modelo;
INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida, codigo_produto,
       descricao, valor_unitario)
SELECT b.id, b.id, 'MR9950', 5101, 812.5, 'KG', '99501', 'Alcatra Bovina Resfriada', 42.9 FROM bench_nota b;
INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida, codigo_produto,
       descricao, valor_unitario)
VALUES (16403, 121, 'MR9950', 5101, 812.5, 'KG', '99501', 'Alcatra Bovina Resfriada', 42.9);
DROP TABLE bench_nota;
ANALYZE;
)SQL";

}  // namespace bench
