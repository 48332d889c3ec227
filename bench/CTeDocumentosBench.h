#pragma once
// The CT-e benchmarks' data: a company, two parties and two CT-e of layout 4.00 (990010 and
// 990011) carrying 10 and 1,000 NF-e.
namespace bench {

inline constexpr char kCTeDocumentos_SQL[] = R"SQL(
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (9905, 'Curitiba', 'PR', 4106902);
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_cidade, endereco, numero, bairro, cep, inscricao_estadual,
       regime_tributario)
VALUES (9905, 'Frigorífico Bench', '45678912000155', 'PR', 9905, 'RUA A', '1', 'CENTRO', '80010000', '9011122233', 3);
INSERT INTO velmo_nfe.parametros (codigo_empresa, mensageiro, edoc_delimitador, identificacao_ambiente_nfe) VALUES (9905, 'N', '|', 2);
INSERT INTO velmo_ven.entidade (id_entidade, nome, endereco, numero, bairro, codigo_cidade, uf, cpf_cnpj, inscricao_estadual)
VALUES (9905, 'REMETENTE BENCH', 'RUA B', '2', 'CENTRO', 9905, 'PR', '45678912000155', '9011122233'),
       (9906, 'DESTINATARIO BENCH', 'RUA C', '3', 'CENTRO', 9905, 'PR', '44555666000199', '9044455566');
INSERT INTO velmo_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (9905, 9905);
INSERT INTO velmo_fis.cte (id_cte, id_cte_viagem, codigo_empresa, chave_acesso, situacao, numero_documento, serie, data_emissao, cfop,
       natureza_operacao, versao_modal, cidade_envio, cidade_inicio, cidade_fim, remetente_id_entidade, destinatario_id_entidade,
       tomador_papel, valor_prestacao_servico_total, valor_total_carga, produto_predominante, cst_icms, base_icms, aliquota_icms,
       valor_icms, rntrc)
SELECT id, 9905, 9905, k || velmo_mat.digito_chave_nfe(k), 'D', n, '1', velmo.sysdate(), 5353, 'FRETE', '4.00', 9905, 9905, 9905,
       9905, 9906, 0, 1000, 50000, 'CARNE', '00', 1000, 12, 120, '12345678'
  FROM (VALUES (990010, 10), (990011, 1000)) v(id, n)
 CROSS JOIN LATERAL (SELECT '4126124567891200015557001' || lpad(CAST(n AS text), 9, '0') || '1' || lpad(CAST(id AS text), 8, '0') AS k) c;
INSERT INTO velmo_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
SELECT 99000000 + g, CASE WHEN g <= 10 THEN 990010 ELSE 990011 END, '55', '412612456789120001555500100' || lpad(CAST(g AS text), 17, '0')
  FROM generate_series(1, 1010) g;
INSERT INTO velmo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (990010, 990010, '01', 1000), (990011, 990011, '01', 1000);
ANALYZE;)SQL";

}  // namespace bench
