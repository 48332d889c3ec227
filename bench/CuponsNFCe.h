#pragma once
// What the point-of-sale coupon benchmarks share: a panel whose log keeps nothing, and company
// 9907, whose station 997 reaches the fake document server at the port, with 1,010 coupons (or
// the count given) of one item paid in cash (ids 9907001 ..., numbers 1 ..., keys by their number)
// in the situation given.
#include <string>

#include "edoc/U_PainelEDoc_Base.h"

namespace bench {

struct PainelMudo : edoc::TPainelEDoc {
    void exibirLog(const QString&, edoc::TColor) override {}
    bool Exibindo() const override { return false; }
};

inline std::string cuponsNFCe(int porta, const std::string& situacao, int cupons = 1010) {
    const std::string n = std::to_string(cupons);
    return R"SQL(
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, inscricao_estadual, uf, cep, endereco, numero, bairro, cidade)
VALUES (9907, 'Frigorífico Bench', '45678912000155', '9012345678', 'PR', '86070-000', 'Avenida Tiradentes', '1500', 'Centro', 'Londrina');
INSERT INTO velmo_pdv.parametros (codigo_empresa, sat_delimitador, identificacao_ambiente_nfce, edoc_host, edoc_porta, edoc_grupo,
       edoc_usuario, edoc_senha, edoc_delimitador, versao_xml_nfce, versao_xml)
VALUES (9907, '|', 2, '127.0.0.1', ')SQL" + std::to_string(porta) + R"SQL(', 'BENCH', 'caixa', 'bench', '|', '4.00', '4.00');
INSERT INTO velmo_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao) VALUES (997, 9907, 'Caixa 01', 'E');
INSERT INTO velmo_pdv.natureza_operacao (codigo_natureza_operacao, descricao) VALUES ('5102', 'VENDA') ON CONFLICT DO NOTHING;
INSERT INTO velmo_pdv.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm, codigo_cest) VALUES (9907, '0201.30.00', '17.084.00');
INSERT INTO velmo_pdv.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, codigo_classificacao_fiscal)
VALUES (9907, '9907', 'Picanha bovina', 'KG', 9907);
INSERT INTO velmo_pdv.forma_pagamento (codigo_forma_pagamento, descricao, codigo_forma_pgto_sefaz, tipo_pagamento)
VALUES (99071, 'Dinheiro', '01', 1);
INSERT INTO velmo_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, cpf, valor_troco, valor_total_tributos, situacao,
       tipo_nota, codigo_modelo_documento, tipo_emissao_nfce, chave_acesso, data_emissao)
SELECT 9907000 + g, 9907, 997, g, '1', '00000000000', 0, 1, ')SQL" + situacao + R"SQL(', 'NFCE', '65', 1,
       '4126124567891200015565001' || lpad(CAST(g AS text), 9, '0') || '1' || lpad(CAST(g AS text), 8, '0') || '0',
       TIMESTAMP '2026-12-19 10:00:00'
  FROM generate_series(1, )SQL" + n + R"SQL() g;
INSERT INTO velmo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_natureza_operacao, quantidade,
       valor_unitario, valor_bruto, valor_desconto, valor_total_tributos, origem, icms_cst, icms_base_calculo, icms_aliquota, icms_valor,
       pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor, codigo_barra)
SELECT 9907000 + g, 9907000 + g, 1, 9907, '5102', 1.25, 39.90, 49.88, 0, 1.00, '0', '000',
       49.88, 18, 8.98, '01', 49.88, 1.65, 0.82, '01', 49.88, 7.6, 3.79, 'SEM GTIN'
  FROM generate_series(1, )SQL" + n + R"SQL() g;
INSERT INTO velmo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, codigo_forma_pagamento, origem, valor)
SELECT 9907000 + g, 9907000 + g, 99071, 'M', 49.88 FROM generate_series(1, )SQL" + n + R"SQL() g;
)SQL";
}

}  // namespace bench
