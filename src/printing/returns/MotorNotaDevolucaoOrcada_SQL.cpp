#include "printing/returns/MotorNotaDevolucaoOrcada_SQL.h"

#include "platform/db/SqlCatalog.h"
#include "printing/returns/ProdutosDevolucao_SQL.h"

namespace printing {

// What both forms read of a return besides its recipient.
#define VELMO_DEVOLUCAO_ORCADA_NOTA                                                                                    \
    "SELECT dc.id_devolucao_cliente, dc.situacao AS situacao_devolucao, en.situacao AS situacao_nota_entrada, "        \
    "dc.numero_nota_entrada, dc.observacao AS observacao_devolucao, en.observacoes, en.sequencial_nota_entrada, "      \
    "en.nota_entrada, en.codigo_empresa, 0 AS empresa_despacho, en.data_entrada, en.data_emissao, en.total_produtos, " \
    "en.valor_total, en.valor_frete AS frete, en.especie_volumes, en.peso_bruto, en.peso_liquido, "                    \
    "CASE WHEN en.tipo_frete = 'C' THEN '1' ELSE '2' END AS tipo_frete, c.tipo_pessoa, "                               \
    "COALESCE(t.razao_social, 'O PROPRIO') AS razao_social_transportadora, "                                           \
    "CASE WHEN t.sequencial_transportadora IS NOT NULL "                                                               \
    "     THEN trim(COALESCE(t.endereco, '') || ' ' || COALESCE(t.numero, '')) END AS endereco_transportadora, "       \
    "ct.descricao AS cidade_transportadora, t.uf AS uf_transportadora, t.cgc AS cgc_transportadora, "                 \
    "t.inscricao_estadual AS inscricao_estadual_transp, en.placa_veiculo, "                                            \
    "velmo_mat.f_natureza_operacao(en.sequencial_nota_entrada) AS codigo_natureza_operacao, "                          \
    "velmo_mat.f_base_icms(en.sequencial_nota_entrada) AS base_icms, "                                                 \
    "velmo_mat.f_valor_icms(en.sequencial_nota_entrada) AS imposto_icms, "                                             \
    "velmo_mat.f_valor_ipi(en.sequencial_nota_entrada) AS valor_total_ipi, "                                           \
    "no.nome AS descricao_natureza_operacao, "
#define VELMO_DEVOLUCAO_ORCADA_JUNCOES                                                                                 \
    "FROM velmo_ven.devolucao_cliente dc "                                                                             \
    "JOIN velmo_mat.nota_entrada en ON en.sequencial_nota_entrada = dc.sequencial_nota_entrada "                       \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = en.codigo_cliente "                                                \
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "                                                 \
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = en.sequencial_transportadora "               \
    "LEFT JOIN velmo_fin.cidade ct ON ct.id_cidade = t.codigo_cidade "                                                 \
    "LEFT JOIN velmo_mat.natureza_operacao no ON no.tipo_natureza = 'E' "                                              \
    " AND no.codigo_natureza_operacao = velmo_mat.natureza_devolucao(en.sequencial_nota_entrada) "
#define VELMO_DEVOLUCAO_ORCADA_ONDE                                                                                    \
    "WHERE dc.id_devolucao_cliente IN (SELECT numero FROM velmo.clausula_in WHERE chave = 0) "                         \
    "ORDER BY en.nota_entrada, dc.id_devolucao_cliente"

const char Devolucoes_Dastrova_SQL[] =
    VELMO_DEVOLUCAO_ORCADA_NOTA
    "CAST(0 AS numeric) AS quantidade_volumes, c.razao_social AS razao_social_cliente, "
    "CAST(c.codigo_cliente AS varchar) || '- ' || c.razao_social AS cliente_codigo_razao, "
    "COALESCE(pr.endereco, trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, ''))) AS endereco_cliente, "
    "COALESCE(pr.bairro, c.bairro) AS bairro_cliente, COALESCE(pr.cidade, ci.descricao) AS cidade_cliente, "
    "COALESCE(pr.cgc, c.cgc) AS cgc_cliente, COALESCE(pr.telefone, c.telefone) AS fone_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE COALESCE(pr.inscricao_estadual, c.inscricao_estadual) END AS inscricao_estadual_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE COALESCE(pr.cep, c.cep) END AS cep_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE COALESCE(pr.uf, c.uf) END AS uf_cliente "
    VELMO_DEVOLUCAO_ORCADA_JUNCOES
    "LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = en.id_propriedade_rural "
    VELMO_DEVOLUCAO_ORCADA_ONDE;

const char Devolucoes_Gelmaroe_SQL[] =
    VELMO_DEVOLUCAO_ORCADA_NOTA
    "v.quantidade_volumes, c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, c.telefone AS fone_cliente, "
    "trim(COALESCE(c.endereco, '') || ' ' || COALESCE(c.numero, '')) AS endereco_cliente, c.bairro AS bairro_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.inscricao_estadual END AS inscricao_estadual_cliente, "
    "ci.descricao AS cidade_cliente, CASE WHEN c.uf = 'EX' THEN NULL ELSE c.cep END AS cep_cliente, "
    "CASE WHEN c.uf = 'EX' THEN NULL ELSE c.uf END AS uf_cliente "
    VELMO_DEVOLUCAO_ORCADA_JUNCOES
    "LEFT JOIN LATERAL (SELECT sum(ns.quantidade_volumes) AS quantidade_volumes FROM velmo_ven.devolucao_cliente_nota dn "
    "  JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida "
    "  WHERE dn.id_devolucao_cliente = dc.id_devolucao_cliente) v ON true "
    VELMO_DEVOLUCAO_ORCADA_ONDE;

// A return's product rows, each worth its quantity times its unit value.
#define VELMO_PRODUTOS_ORCADOS                                                                                         \
    "SELECT i.id_devolucao_cliente_item, i.id_devolucao_cliente_nota, i.sequencial_produto, "                          \
    "i.quantidade_devolvida AS quantidade, i.valor_unitario, i.peso_devolvido AS peso, "                               \
    "i.quantidade_devolvida * i.valor_unitario AS valor_total_produto, "                                               \
    "COALESCE(p.descricao_faturamento, p.descricao) AS descricao_produto, "                                            \
    "COALESCE(p.codigo_unidade_medida, p.unidade_medida) AS codigo_unidade_medida, p.codigo_produto, "                 \
    "p.codigo_classificacao_fiscal AS codigo_classificacao, p.embalagem, g.codigo_situacao_tributaria, g.observacao, " \
    "g.aliquota AS aliquota_icms, sp.desconto, sp.aliquota_ipi, sp.valor_ipi, ns.nota_saida "                          \
    VELMO_JUNCOES_PRODUTOS_DEVOLUCAO("")

const char Itens_Devolucao_Ipi_SQL[] = VELMO_PRODUTOS_ORCADOS "ORDER BY i.id_devolucao_cliente_item, 8";
const char Itens_Devolucao_Por_Codigo_SQL[] = VELMO_PRODUTOS_ORCADOS "ORDER BY p.codigo_produto, i.id_devolucao_cliente_item";

VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Dastrova_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Devolucoes_Gelmaroe_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Ipi_SQL);
VELMO_SQL_CATALOG(MotorNotaDevolucao, Itens_Devolucao_Por_Codigo_SQL);

}  // namespace printing
