#include "printing/returns/MotorNotaDevolucao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

// The company each return is sent to a form by; the fallback after a failed reading goes without it.
#define VELMO_DEVOLUCOES_COM_EMPRESA "velmo_ven.empresa_devolucao(dc.id_devolucao_cliente) AS empresa_despacho, "
#define VELMO_DEVOLUCOES_SEM_EMPRESA "0 AS empresa_despacho, "
#define VELMO_DEVOLUCOES_INICIO                                                                                        \
    "SELECT dc.id_devolucao_cliente, dc.situacao AS situacao_devolucao, en.situacao AS situacao_nota_entrada, "         \
    "dc.numero_nota_entrada, en.observacoes, en.sequencial_nota_entrada, en.nota_entrada, en.codigo_empresa, "         \
    "en.data_entrada, en.data_emissao, en.total_produtos, en.valor_total, en.valor_frete AS frete, "                   \
    "en.despesas_acessorias, en.especie_volumes, en.peso_bruto, en.peso_liquido, "                                      \
    "CASE WHEN en.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, "                                               \
    "(SELECT sum(i.quantidade_devolvida) FROM velmo_ven.devolucao_cliente_item i "                                     \
    "   JOIN velmo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "       \
    "  WHERE dn.id_devolucao_cliente = dc.id_devolucao_cliente) AS quantidade_volumes, "                               \
    VELMO_DEVOLUCOES_EMPRESA                                                                                           \
    "e.codigo_entidade || ' - ' || e.nome AS razao_social_cliente, c.tipo_pessoa, c.telefone AS fone_cliente, "        \
    "CASE WHEN c.uf = 'EX' THEN NULL WHEN cfg.calculo_faturamento = 'METODO_C' "                                       \
    "     THEN translate(e.cpf_cnpj, '.-/', '') ELSE c.cgc END AS cgc_cliente, "                                      \
    "trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, '')) AS endereco_cliente, c.bairro AS bairro_cliente, " \
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.inscricao_estadual END AS inscricao_estadual_cliente, "                    \
    "ci.descricao AS cidade_cliente, CASE WHEN c.uf = 'EX' THEN NULL ELSE c.cep END AS cep_cliente, "                  \
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.uf END AS uf_cliente, "                                                    \
    "COALESCE(t.razao_social, 'O PROPRIO') AS razao_social_transportadora, "                                           \
    "CASE WHEN t.sequencial_transportadora IS NOT NULL "                                                               \
    "     THEN trim(COALESCE(t.endereco, '') || ' ' || COALESCE(t.numero, '')) END AS endereco_transportadora, "       \
    "ct.descricao AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, "                 \
    "t.inscricao_estadual AS inscricao_estadual_transp, en.placa_veiculo, "                                            \
    "velmo_mat.f_natureza_operacao(en.sequencial_nota_entrada) AS codigo_natureza_operacao, "                          \
    "velmo_mat.f_base_icms(en.sequencial_nota_entrada) AS base_icms, "                                                 \
    "velmo_mat.f_valor_icms(en.sequencial_nota_entrada) AS imposto_icms, "                                             \
    "velmo_mat.f_valor_ipi(en.sequencial_nota_entrada) AS valor_total_ipi, "                                           \
    "velmo_mat.f_aliquota_icms(en.sequencial_nota_entrada) AS aliquota_icms, "                                         \
    "no.nome AS descricao_natureza_operacao"
#define VELMO_DEVOLUCOES_HORA ", to_char(velmo.sysdate(), 'HH24:MI:SS') AS hora_entrada"
#define VELMO_DEVOLUCOES_SUBSTITUICAO                                                                                  \
    ", velmo_fis.base_icms_substituicao_entr(en.sequencial_nota_entrada) AS base_icms_substituicao, "                  \
    "velmo_fis.valor_icms_substituicao_entr(en.sequencial_nota_entrada) AS imposto_icms_substituicao"
#define VELMO_DEVOLUCOES_FIM                                                                                           \
    " FROM velmo_ven.devolucao_cliente dc "                                                                            \
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "                       \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = en.codigo_cliente "                                                \
    "JOIN velmo_ven.entidade e ON e.id_entidade = c.id_entidade "                                                      \
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "                                                 \
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = en.sequencial_transportadora "               \
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "                                                 \
    "LEFT JOIN velmo_mat.natureza_operacao no ON no.tipo_natureza = 'E' "                                              \
    " AND no.codigo_natureza_operacao = velmo_mat.natureza_devolucao(en.sequencial_nota_entrada) "                     \
    "LEFT JOIN velmo_fin.tipo_cliente tc ON tc.id_tipo_cliente = c.id_tipo_cliente "                                   \
    "LEFT JOIN velmo.config_velmo cfg ON cfg.id = 1 "                                                                  \
    "WHERE dc.id_devolucao_cliente IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) "                         \
    "ORDER BY dc.id_devolucao_cliente"

#define VELMO_DEVOLUCOES_EMPRESA VELMO_DEVOLUCOES_COM_EMPRESA
const char Devolucoes_SQL[] =
    VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_HORA VELMO_DEVOLUCOES_SUBSTITUICAO VELMO_DEVOLUCOES_FIM;
const char Devolucoes_Sem_Substituicao_SQL[] = VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_HORA VELMO_DEVOLUCOES_FIM;
const char Devolucoes_Sem_Hora_SQL[] = VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_FIM;
#undef VELMO_DEVOLUCOES_EMPRESA
#define VELMO_DEVOLUCOES_EMPRESA VELMO_DEVOLUCOES_SEM_EMPRESA
const char Devolucoes_Sem_Empresa_SQL[] =
    VELMO_DEVOLUCOES_INICIO VELMO_DEVOLUCOES_HORA VELMO_DEVOLUCOES_SUBSTITUICAO VELMO_DEVOLUCOES_FIM;
#undef VELMO_DEVOLUCOES_EMPRESA

const char Propriedade_Devolucao_SQL[] =
    "SELECT COALESCE(p.endereco, '0') AS endereco, COALESCE(p.bairro, '0') AS bairro, "
    "COALESCE(p.cidade, '0') AS cidade, COALESCE(p.cep, '0') AS cep, COALESCE(p.uf, '0') AS uf, "
    "COALESCE(p.inscricao_produtor, '0') AS inscricao_produtor "
    "FROM velmo_coop.propriedade_rural p WHERE p.id_propriedade_rural = CAST(:propriedade AS numeric)";

const char Notas_Referenciadas_SQL[] =
    "SELECT ns.nota_saida, ns.data_emissao FROM velmo_mat.nota_saida ns "
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = ns.sequencial_nota_saida "
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) ORDER BY dn.sequencial_nota_saida";

// The product rows and the discount rows of a return.
#define VELMO_ITENS_DEVOLUCAO                                                                                          \
    "SELECT i.id_devolucao_cliente_item, i.id_devolucao_cliente_nota, i.sequencial_produto, "                          \
    "i.quantidade_devolvida AS quantidade, i.valor_unitario, i.peso_devolvido AS peso, "                               \
    "CASE WHEN COALESCE(p.codigo_unidade_medida, p.unidade_medida) = 'KG' THEN i.peso_devolvido * i.valor_unitario "   \
    "     ELSE i.quantidade_devolvida * i.valor_unitario END AS valor_total_produto, "                                 \
    "COALESCE(p.descricao_faturamento, p.descricao) AS descricao_produto, COALESCE(p.codigo_unidade_medida, p.unidade_medida) " \
    "AS codigo_unidade_medida, g.codigo_situacao_tributaria, p.codigo_produto, g.observacao, "                         \
    "g.aliquota AS aliquota_icms, sp.desconto, ns.nota_saida, CAST(0 AS numeric) AS valor_desconto, "                  \
    "p.codigo_classificacao_fiscal AS classificacao_fiscal, p.embalagem "                                              \
    "FROM velmo_ven.devolucao_cliente_item i "                                                                         \
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota "          \
    "JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "                             \
    "JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "                                         \
    "LEFT JOIN velmo_fin.cliente cs ON cs.codigo_cliente = ns.codigo_cliente "                                         \
    "LEFT JOIN velmo_mat.estado es ON es.uf = cs.uf "                                                                  \
    "LEFT JOIN LATERAL (SELECT s.desconto FROM velmo_ven.item_saida_produto s "                                        \
    "   WHERE s.sequencial_nota_saida = ns.sequencial_nota_saida AND s.sequencial_produto = i.sequencial_produto "     \
    "   ORDER BY s.id_item_saida_produto LIMIT 1) sp ON true "                                                         \
    "LEFT JOIN LATERAL (SELECT x.codigo_situacao_tributaria, x.observacao, x.aliquota FROM velmo_ven.item_grupo_icms x " \
    "   WHERE x.codigo_grupo_icms = p.codigo_grupo_icms AND x.destino = es.codigo_regiao_uf "                          \
    "     AND x.sequencial_categoria_pedido = ns.sequencial_categoria_pedido "                                         \
    "   ORDER BY x.codigo_situacao_tributaria LIMIT 1) g ON true "                                                     \
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) "                                          \
    "UNION ALL "                                                                                                       \
    "SELECT d.id_nota_saida_desconto, 0, 0, 0, 0, 0, 0, "                                                              \
    "CASE d.tipo WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' ELSE '' END " \
    "|| COALESCE(trim(to_char(d.percentual, '990.00')), '') || '%', "                                                  \
    "NULL, NULL, NULL, NULL, 0, 0, 0, d.valor, NULL, NULL "                                                            \
    "FROM velmo_mat.nota_saida_desconto d "                                                                            \
    "JOIN velmo_ven.devolucao_cliente_nota dn ON dn.sequencial_nota_saida = d.sequencial_nota_saida "                  \
    "WHERE dn.id_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric) AND COALESCE(d.tipo, ' ') <> 'ES' "

// Column 11 is the product code: products by code, the discount rows (no code) last.
const char Itens_Devolucao_SQL[] = VELMO_ITENS_DEVOLUCAO " ORDER BY 11, 1";
// The rows counted (every row carries the count), the discount rows among the products by their
// description.
const char Itens_Devolucao_Contados_SQL[] =
    "SELECT u.*, count(*) OVER () AS qtd_itens FROM (" VELMO_ITENS_DEVOLUCAO ") u "
    "ORDER BY u.descricao_produto, u.id_devolucao_cliente_nota, u.id_devolucao_cliente_item";

const char Fecha_Devolucao_SQL[] =
    "CALL velmo_ven.fecha_impressao_devolucao(CAST(:id_devolucao_cliente AS numeric), CAST(:nota AS numeric), "
    "CAST(:empresa AS numeric))";

VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Sem_Substituicao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Sem_Hora_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Propriedade_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Notas_Referenciadas_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Contados_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Sem_Empresa_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Fecha_Devolucao_SQL);

}  // namespace printing
