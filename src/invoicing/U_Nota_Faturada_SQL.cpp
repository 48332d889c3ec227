/*
 * Holds the SQL texts behind the invoiced-notes screen as constant strings with named parameters,
 * and registers each of them in the NotaFaturada catalog at the end. The texts fall into three
 * groups: the list of a load's notes with its insert, update and delete, the small lookups and
 * stored-procedure calls around it, and the print queries. The print queries work from one note
 * key and return items, discounts and remarks as rows of one shape, told apart by a kind number or
 * an ordering column. Layouts with common rows share them through macros that expand to string
 * pieces, so an edit in a macro changes each text built on it. Several sums and checks leave out
 * cancelled (C) and denied (R) notes, while the list itself still shows them.
 */
#include "invoicing/U_Nota_Faturada_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace invoicing {

// Stand-alone notes (origin M) are not listed; only a session of an employee sees the list.
const char Q_Nota_Fiscal_SQL[] =
    "SELECT /*PRG#4492*/ n.*, p.numero_pedido, COALESCE(p.tipo_mercado, 'I') AS tipo_mercado, "
    "CAST(substr(velmo_ven.codigo_natureza(n.sequencial_nota_saida), 1, 20) AS varchar) AS codigo_natureza_operacao, "
    "CAST(substr(velmo_ven.descricao_natureza(n.sequencial_nota_saida), 1, 20) AS varchar) AS descricao_natureza_operacao, "
    "cp.descricao AS descricao_categoria, cp.operacao_pedido, cp.serie AS serie_categoria, "
    "cp.especie AS especie_categoria, cp.gera_doc_sem_validade_fiscal, "
    "t.razao_social AS razao_social_transportadora, c.razao_social, c.nome_fantazia, "
    "CAST(CASE n.situacao WHEN 'G' THEN 'Gerada' WHEN 'I' THEN 'Impressa' WHEN 'C' THEN 'Cancelada' "
    "WHEN 'R' THEN 'Denegada' ELSE '' END AS varchar(10)) AS descricao_situacao, "
    "CAST(CASE WHEN ec.tipo = 'CO' THEN 'Sim' ELSE 'Não' END AS varchar(3)) AS boleto, "
    "CAST(CASE WHEN ec.tipo = 'CA' THEN 'Sim' ELSE 'Não' END AS varchar(3)) AS duplicata, "
    "count(*) OVER () AS linha, max(n.nota_saida) OVER () AS maior_nota, f.alterar_nota_saida, "
    "pa.codigo_pais, velmo.so_numero(e.cgc) AS cnpj, e.razao_social AS razao_social_empresa, e.sif, "
    "(SELECT count(*) FROM velmo_fin.relacionamento_titulo_receber r "
    "  WHERE r.sequencial_nota_saida = n.sequencial_nota_saida AND r.sequencial_pedido = n.sequencial_pedido) AS existe_titulo "
    "FROM velmo_mat.nota_saida n "
    "JOIN velmo_rh.funcionario f ON upper(f.username) = upper(session_user) "
    "LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "
    "LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_fis.pais pa ON pa.id_pais = e.id_pais "
    "WHERE n.sequencial_romaneio = :romaneio AND n.sequencial_romaneio > 0 "
    "AND n.sequencial_nota_saida > 0 AND COALESCE(n.origem, ' ') <> 'M' "
    "/* Clausula ORDER BY */ ORDER BY n.nota_saida";
// COALESCE on situacao and origem matters because NULL NOT IN (...) and NULL <> 'M' are not true,
// so a note with an empty state or origin would drop out of the sum. With notes of 100 (G), 50 (C)
// and 30 (no state) the total is 130, although the list shows all three. The outer COALESCE turns
// the NULL that sum gives for a load without valid notes into 0, so one row comes back in every
// case.
const char Q_Total_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(sum(valor_total), 0) AS total FROM velmo_mat.nota_saida "
    "WHERE sequencial_romaneio = :romaneio AND sequencial_nota_saida > 0 "
    "AND COALESCE(situacao, ' ') NOT IN ('C', 'R') AND COALESCE(origem, ' ') <> 'M'";
// Adds the weights of the items, not the weight fields stored on the notes. There is no condition
// on the origin here, so items of stand-alone notes (M) bound to the load count, unlike in
// Q_Total_SQL. The parameter is called sequencial_romaneio, while the list and Q_Total_SQL call
// the same value romaneio; a caller that binds by name has to keep them apart.
const char Q_Peso_Romaneio_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(sum(i.peso), 0) AS peso FROM velmo_ven.item_saida_produto i "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
    "WHERE n.sequencial_romaneio = :sequencial_romaneio AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R')";
// Returns the settings as stored, with no defaults: a setting that was never filled comes back
// NULL, and a company without a parameters row gives an empty result. Readers have to handle both
// cases. Parametros_NFe_SQL reads the same table but names its parameter empresa instead of
// codigo_empresa.
const char Q_Parametros_SQL[] =
    "SELECT /*PRG#4492*/ imprime_frete_nota, utiliza_selo_fiscal, percentual_base, serie, imprime_tipo_nota, "
    "imprime_ipi_nota, desconto_frete_item, cfop_frete_de, cfop_frete_fe, fornecedor_frete, travar_fat_valor_divergente, "
    "sequencial_transportadora FROM velmo_ven.parametros WHERE codigo_empresa = :codigo_empresa";
// Counts the load's orders whose agent has a commission type of composition R. The inner joins
// drop an order without an agent, or whose agent has no commission type, so such an order never
// raises the count. The result is one row in every case, with 0 when no order qualifies.
// Q_AgenteProprioCliente_SQL makes the same composition test for a single order and also compares
// the entities.
const char Q_VerificaMarchant_SQL[] =
    "SELECT /*PRG#4492*/ count(*) AS quantidade FROM velmo_ven.pedido p "
    "JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = r.id_tipo_comissao "
    "WHERE p.sequencial_romaneio = :sequencial_romaneio AND tc.composicao = 'R'";
// The max() is there to guarantee a row: an aggregate without GROUP BY returns one even when the
// load does not exist. Then max gives NULL, the comparison with 'C' is not true, and the ELSE
// branch yields 0. So quantidade is 1 just for a load whose distribuir is 'C', and 0 for another
// value, an empty one or an unknown load.
const char Q_VerificaDistribuicao_SQL[] =
    "SELECT /*PRG#4492*/ CASE WHEN max(distribuir) = 'C' THEN 1 ELSE 0 END AS quantidade "
    "FROM velmo_ven.romaneio WHERE sequencial_romaneio = :sequencial_romaneio";
// A lot has to meet both conditions: flagged as distributed and already tied to a note item. A lot
// with distribuido = 1 but no id_item_saida_produto is left out. The way to the load goes from lot
// to ordered item to order, so lots are found through the order's load and not through the note's.
const char Q_Distribuido_SQL[] =
    "SELECT /*PRG#4492*/ count(*) AS quantidade FROM velmo_ven.item_pedido_lote l "
    "JOIN velmo_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido "
    "WHERE p.sequencial_romaneio = :sequencial_romaneio AND l.distribuido = 1 AND l.id_item_saida_produto IS NOT NULL";
// A row when the load's carrier is one of the companies of branch "TRAN".
const char Q_Romaneio_Transportadora_SQL[] =
    "SELECT /*PRG#4492*/ r.sequencial_romaneio FROM velmo_ven.romaneio r "
    "JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora "
    "JOIN velmo_fis.empresa e ON e.cgc = t.cgc "
    "WHERE r.sequencial_romaneio = :sequencial_romaneio AND e.ramo_atividade = 'TRAN'";
// The load's valid notes that have no freight bill yet.
const char Q_VerificaFreteCTRC_SQL[] =
    "SELECT /*PRG#4492*/ n.sequencial_nota_saida FROM velmo_mat.nota_saida n "
    "WHERE n.sequencial_romaneio = :sequencial_romaneio AND COALESCE(n.situacao, ' ') NOT IN ('C', 'R') "
    "AND NOT EXISTS (SELECT 1 FROM velmo_pec.frete_ctrc f WHERE f.sequencial_nota_saida = n.sequencial_nota_saida)";
// Whether the order's agent is the customer's own entity and a butcher agent (composition R).
const char Q_AgenteProprioCliente_SQL[] =
    "SELECT /*PRG#4492*/ count(*) FROM velmo_ven.pedido p "
    "JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = r.id_tipo_comissao "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "WHERE p.sequencial_pedido = CAST(:sequencial_pedido AS numeric) AND r.id_entidade = c.id_entidade AND tc.composicao = 'R'";
// The payment condition of a code.
const char Q_CondicaoPagamentoCodigo_SQL[] =
    "SELECT /*PRG#4492*/ sequencial_condicao_pagamento FROM velmo_ven.condicao_pagamento "
    "WHERE codigo_condicao_pagamento = CAST(:codigo AS varchar)";
// Counts the cancelled or denied notes of one order, whatever their load or origin. No COALESCE is
// needed on situacao in this direction: NULL IN ('C', 'R') is not true, so a note without a state
// is not counted, which is the wanted result. Compare Q_Total_SQL, where the negated test needs
// it.
const char Q_VerificaBExcluir_SQL[] =
    "SELECT /*PRG#4492*/ count(*) FROM velmo_mat.nota_saida WHERE sequencial_pedido = :sequencial_pedido "
    "AND situacao IN ('C', 'R')";
// An unknown company gives no row, which differs from a row whose utiliza_nfe is NULL; neither
// case is turned into a default here. The values are read per company, so they have to be read
// again when the company of the note changes.
const char Parametros_NFe_SQL[] =
    "SELECT /*PRG#4492*/ utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor FROM velmo_ven.parametros "
    "WHERE codigo_empresa = :empresa";
// The typed name is trimmed and both sides are upper-cased, so " ana " finds the employee stored
// as "Ana". Only the parameter is trimmed, not the stored name. An unknown user gives no row
// rather than a refusal, so the reader has to treat an empty result separately from a row with an
// empty cancelar_pedido. The list identifies its employee by session_user instead, so the two can
// look at different people if another name is bound here.
const char Permite_Cancelar_SQL[] =
    "SELECT /*PRG#4492*/ cancelar_pedido FROM velmo_rh.funcionario WHERE upper(username) = upper(TRIM(:usuario))";
// This is a function and not a procedure, so it runs through SELECT and hands its result back in
// the column colisao; the statements that follow are procedures and need CALL. The call passes no
// note, load or company, so the caller cannot narrow what it works on.
const char Libera_Notas_SQL[] = "SELECT /*PRG#4492*/ velmo_mat.libera_notas_impressao() AS colisao";
// The arguments are positional: series, species, note number, note key, order key, company. The
// last four are all numeric, so the database would accept a swap of number and key without
// complaint; keep the order in step with the procedure's definition. The casts give the bound
// values fixed types, so PostgreSQL can pick the procedure by its signature even when a value is
// NULL.
const char Q_Atualiza_NotaC_SQL[] =
    "CALL /*PRG#4492*/ velmo_mat.atualiza_nota_c(CAST(:serie AS varchar), CAST(:especie AS varchar), "
    "CAST(:nota AS numeric), CAST(:sequencial_nota_saida AS numeric), CAST(:sequencial_pedido AS numeric), "
    "CAST(:empresa AS numeric))";
// Takes the same last four arguments as Q_Atualiza_NotaC_SQL, in the same order (number, note key,
// order key, company), but no series or species. A caller that switches between the two has to
// bind those two extra parameters only for the other one.
const char Q_Atualiza_Nota_SQL[] =
    "CALL /*PRG#4492*/ velmo_mat.atualiza_nota(CAST(:nota AS numeric), CAST(:sequencial_nota_saida AS numeric), "
    "CAST(:sequencial_pedido AS numeric), CAST(:empresa AS numeric))";
// Here the order key comes before the note key, the reverse of the two calls above. Both are
// numeric, so copying the argument order from one of those calls would raise no error and would
// hand each key over as the other.
const char Q_Atualiza_Titulo_SQL[] =
    "CALL /*PRG#4492*/ velmo_mat.atualiza_titulo_nota(CAST(:nota AS numeric), CAST(:sequencial_pedido AS numeric), "
    "CAST(:sequencial_nota_saida AS numeric))";

// The list's update object. A new note's number is taken again at save, under the numbering
// lock (the number shown while adding is only a proposal).
const char Upd_Nota_Fiscal_Insert_SQL[] =
    "INSERT INTO /*PRG#4492*/ velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, data_saida, data_emissao, "
    "sequencial_pedido, codigo_empresa, especie, serie, total_produtos, valor_total, "
    "quantidade_volumes, especie_volumes, marca, situacao, sequencial_romaneio, peso_liquido, "
    "peso_bruto, codigo_cliente, sequencial_transportadora, tipo_frete, frete, observacoes, "
    "sequencial_categoria_pedido, observacoes_corpo, selo_fiscal, selo_fiscal_numero, selo_fiscal_digito, selo_fiscal_serie, "
    "sequencial_condicao_pagamento, aliquota_frete"
    ") VALUES (CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), velmo_mat.numero_nota_proposto(CAST(:NOTA_SAIDA AS numeric), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:SERIE AS varchar)), date_trunc('day', CAST(:DATA_SAIDA AS timestamp)), "
    "date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), "
    "CAST(:SEQUENCIAL_PEDIDO AS numeric), CAST(:CODIGO_EMPRESA AS numeric), CAST(:ESPECIE AS varchar), "
    "CAST(:SERIE AS varchar), CAST(:TOTAL_PRODUTOS AS numeric), CAST(:VALOR_TOTAL AS numeric), "
    "CAST(:QUANTIDADE_VOLUMES AS numeric), CAST(:ESPECIE_VOLUMES AS varchar), CAST(:MARCA AS varchar), "
    "CAST(:SITUACAO AS varchar), CAST(:SEQUENCIAL_ROMANEIO AS numeric), CAST(:PESO_LIQUIDO AS numeric), "
    "CAST(:PESO_BRUTO AS numeric), CAST(:CODIGO_CLIENTE AS numeric), CAST(:SEQUENCIAL_TRANSPORTADORA AS numeric), "
    "CAST(:TIPO_FRETE AS varchar), CAST(:FRETE AS varchar), CAST(:OBSERVACOES AS varchar), "
    "CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric), CAST(:OBSERVACOES_CORPO AS varchar), CAST(:SELO_FISCAL AS varchar), "
    "CAST(:SELO_FISCAL_NUMERO AS varchar), CAST(:SELO_FISCAL_DIGITO AS varchar), CAST(:SELO_FISCAL_SERIE AS varchar), "
    "CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric), CAST(:ALIQUOTA_FRETE AS numeric)"
    ")";
// Neither the note number nor the key is in the SET list, so an edited number is not stored by
// this statement. All other columns listed are written from their parameters whether they changed
// or not: each has to be bound to the row's current value, and a NULL empties the column. The two
// dates lose their time of day, so 14:20 is stored as 00:00 of the same day.
// OLD_SEQUENCIAL_NOTA_SAIDA is the key as the row was read, which keeps the condition on the right
// row.
const char Upd_Nota_Fiscal_Modify_SQL[] =
    "UPDATE /*PRG#4492*/ velmo_mat.nota_saida SET data_saida = date_trunc('day', CAST(:DATA_SAIDA AS timestamp)), "
    "data_emissao = date_trunc('day', CAST(:DATA_EMISSAO AS timestamp)), "
    "sequencial_pedido = CAST(:SEQUENCIAL_PEDIDO AS numeric), codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric), especie = CAST(:ESPECIE AS varchar), "
    "serie = CAST(:SERIE AS varchar), total_produtos = CAST(:TOTAL_PRODUTOS AS numeric), valor_total = CAST(:VALOR_TOTAL AS numeric), "
    "quantidade_volumes = CAST(:QUANTIDADE_VOLUMES AS numeric), especie_volumes = CAST(:ESPECIE_VOLUMES AS varchar), marca = CAST(:MARCA AS varchar), "
    "situacao = CAST(:SITUACAO AS varchar), sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric), peso_liquido = CAST(:PESO_LIQUIDO AS numeric), "
    "peso_bruto = CAST(:PESO_BRUTO AS numeric), codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric), sequencial_transportadora = CAST(:SEQUENCIAL_TRANSPORTADORA AS numeric), "
    "tipo_frete = CAST(:TIPO_FRETE AS varchar), frete = CAST(:FRETE AS varchar), observacoes = CAST(:OBSERVACOES AS varchar), "
    "sequencial_categoria_pedido = CAST(:SEQUENCIAL_CATEGORIA_PEDIDO AS numeric), observacoes_corpo = CAST(:OBSERVACOES_CORPO AS varchar), selo_fiscal = CAST(:SELO_FISCAL AS varchar), "
    "selo_fiscal_numero = CAST(:SELO_FISCAL_NUMERO AS varchar), selo_fiscal_digito = CAST(:SELO_FISCAL_DIGITO AS varchar), selo_fiscal_serie = CAST(:SELO_FISCAL_SERIE AS varchar), "
    "sequencial_condicao_pagamento = CAST(:SEQUENCIAL_CONDICAO_PAGAMENTO AS numeric), aliquota_frete = CAST(:ALIQUOTA_FRETE AS numeric)"
    " WHERE sequencial_nota_saida = CAST(:OLD_SEQUENCIAL_NOTA_SAIDA AS numeric)";
// The key is the only condition, so the note's state, titles and items are not looked at here; a
// check of that kind has to come before the call. A key that no longer exists deletes zero rows
// and raises no error, so the affected row count is what tells the two outcomes apart.
const char Upd_Nota_Fiscal_Delete_SQL[] =
    "DELETE FROM /*PRG#4492*/ velmo_mat.nota_saida WHERE sequencial_nota_saida = CAST(:OLD_SEQUENCIAL_NOTA_SAIDA AS numeric)";
// With 1204 as the highest number of the series it returns 1205, and for a series without notes
// COALESCE makes it 1. Cancelled and denied notes count too, so their numbers are not offered
// again while they hold the top. The company is not part of the condition. It takes no lock, so
// two sessions can read the same number.
const char Proposta_Numero_Nota_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(max(nota_saida), 0) + 1 FROM velmo_mat.nota_saida WHERE serie = CAST(:serie AS varchar)";
// No row comes back in two cases, an unknown order and an order without a charge species, because
// of the inner join. The column is the one the list compares with 'CO' for its boleto column and
// with 'CA' for its duplicata column, so a new type has to be considered in both places.
const char Tipo_Cobranca_Pedido_SQL[] =
    "SELECT /*PRG#4492*/ ec.tipo FROM velmo_ven.pedido p "
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "
    "WHERE p.sequencial_pedido = CAST(:sequencial_pedido AS numeric)";
// Looks for another printed note (state I) that already carries the seal number. Leaving out the
// note's own key lets a printed note be checked again without colliding with itself. That key must
// not be NULL: the <> comparison would then be true for no row and the count would be 0 whatever
// the table holds. Numbers are compared as text, so '0012' and '12' are different seals, and the
// seal's series and digit take no part.
const char Selo_Impresso_SQL[] =
    "SELECT /*PRG#4492*/ count(*) FROM velmo_mat.nota_saida WHERE situacao = 'I' AND selo_fiscal_numero = CAST(:selo_fiscal AS varchar) "
    "AND sequencial_nota_saida <> CAST(:sequencial_nota_saida AS numeric)";
// Confirms that an order belongs to the load being worked on. The answer is 0 both for an order
// that does not exist and for one that sits in another load or in none, since a NULL load equals
// nothing; the count alone does not tell these apart.
const char Pedido_No_Romaneio_SQL[] =
    "SELECT /*PRG#4492*/ count(*) FROM velmo_ven.pedido WHERE sequencial_pedido = CAST(:sequencial_pedido AS numeric) "
    "AND sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";

// Print templates. The body rows of a note of the FRIG companies: its items (kind 1), then the
// discount, seal, body-observation, delivery-place and SUFRAMA lines (kinds 2 to 13).
const char Q_Item_Nota_Frig_SQL[] =
    "WITH nota AS (SELECT /*PRG#4492*/ n.*, c.uf AS uf_cliente, c.suframa, c.data_validade_suframa, "
    "  cp.valida_suframa, e.observacao_local_entrega, p.sequencial_local_entrega, r.numero_lacre "
    "  FROM velmo_mat.nota_saida n "
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "  LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = n.sequencial_categoria_pedido "
    "  LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "  LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "  LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio "
    "  WHERE n.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)), "
    "desconto AS (SELECT d.* FROM velmo_mat.desconto_nota_saida d JOIN nota ON nota.sequencial_nota_saida = d.sequencial_nota_saida), "
    "local AS (SELECT le.*, ci.descricao AS cidade, ci.uf FROM nota JOIN velmo_fin.local_entrega le "
    "  ON le.sequencial_local_entrega = nota.sequencial_local_entrega LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = le.codigo_cidade), "
    "linhas AS ("
    " SELECT 1 AS tipo, pr.codigo_produto, "
    "  CAST(CASE WHEN nota.uf_cliente = 'EX' THEN substr(COALESCE(pr.descricao_exportacao, pr.descricao), 1, 50) "
    "   ELSE COALESCE(pr.descricao_faturamento, pr.descricao) END AS varchar(130)) AS descricao, "
    "  i.peso AS peso_liquido, CAST(COALESCE(NULLIF(i.codigo_unidade_medida, ''), pr.unidade_medida_peso, pr.unidade_medida) "
    "   AS varchar(6)) AS codigo_unidade_medida, i.codigo_situacao_tributaria, i.quantidade, i.valor_unitario, "
    "  round(CASE WHEN COALESCE(i.codigo_unidade_medida, '') = '' THEN i.peso ELSE i.quantidade END * i.valor_unitario "
    "   * (1 - COALESCE(i.desconto, 0) / 100), 2) AS total_item, i.aliquota_icms, "
    "  CAST(pr.codigo_classificacao_fiscal AS varchar(10)) AS codigo_classificacao, i.sequencial_produto, "
    "  CAST(CASE COALESCE(pr.tipo_frete, 'C') WHEN 'C' THEN '1' WHEN 'F' THEN '2' WHEN 'S' THEN '3' END AS varchar(1)) AS tipo_frete, "
    "  CAST(NULLIF(i.unidade_medida_faturamento, '') AS varchar(6)) AS codigo_unidade_medida_faturam, "
    "  CAST(NULL AS numeric(15,2)) AS desconto_suframa "
    "  FROM nota JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida "
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    " UNION ALL SELECT 2, NULL, CAST(CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' "
    "   WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' ELSE '' END || to_char(d.percentual, '990.00') || '%' AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, d.valor, NULL, NULL, NULL, NULL, NULL, NULL FROM desconto d WHERE d.tipo_desconto NOT IN ('ES', 'SF', 'IC', 'SP', 'SC') "
    " UNION ALL SELECT 3, NULL, CAST('NUMERO DO LACRE..........:  ' || nota.numero_lacre AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM nota WHERE COALESCE(nota.numero_lacre, '0') <> '0' "
    " UNION ALL SELECT 3 + k.n, NULL, CAST(substr(nota.observacoes_corpo, 130 * k.n - 129, 130) AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM nota CROSS JOIN (VALUES (1), (2), (3)) AS k (n) "
    "  WHERE length(nota.observacoes_corpo) > 130 * (k.n - 1) "
    " UNION ALL SELECT 7, NULL, CAST(substr(nota.observacao_local_entrega, 1, 80) AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM nota WHERE nota.sequencial_local_entrega IS NOT NULL "
    "  AND nota.observacao_local_entrega IS NOT NULL "
    " UNION ALL SELECT 8, NULL, CAST(substr('Local de Entrega: ' || COALESCE(l.nome, '') || ' Endereco: ' || "
    "  COALESCE(l.endereco, '') || ', ' || COALESCE(l.numero, ''), 1, 130) AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM local l "
    " UNION ALL SELECT 9, NULL, CAST(substr('Bairro: ' || COALESCE(l.bairro, '') || ' Cidade: ' || COALESCE(l.cidade, '') || "
    "  ' Cep: ' || COALESCE(l.cep, '') || ' UF: ' || COALESCE(l.uf, ''), 1, 130) AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM local l "
    " UNION ALL SELECT CASE d.tipo_desconto WHEN 'SF' THEN 10 WHEN 'IC' THEN 11 WHEN 'SP' THEN 12 ELSE 13 END, NULL, "
    "  CAST(CASE d.tipo_desconto WHEN 'SF' THEN 'Desconto Referente ICMS Suframa' WHEN 'IC' THEN 'ICMS DISPENSADO' "
    "   ELSE CASE d.tipo_desconto WHEN 'SP' THEN 'Desconto Referente PIS Suframa: ' "
    "   ELSE 'Desconto Referente Cofins Suframa: ' END || replace(to_char(d.percentual, 'FM990.00'), '.', ',') || '%' "
    "   END AS varchar(130)), NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    "  CASE WHEN d.tipo_desconto IN ('SF', 'SP', 'SC') THEN d.valor END "
    "  FROM desconto d CROSS JOIN nota "
    "  WHERE d.tipo_desconto IN ('IC', 'SP', 'SC') OR (d.tipo_desconto = 'SF' AND nota.valida_suframa = 1 "
    "   AND nota.suframa IS NOT NULL AND nota.data_validade_suframa >= date_trunc('day', nota.data_emissao))"
    ") "
    "SELECT tipo, codigo_produto, descricao, peso_liquido, codigo_unidade_medida, codigo_situacao_tributaria, quantidade, "
    "valor_unitario, total_item, aliquota_icms, codigo_classificacao, count(*) OVER () AS quantidade_registros, sum(total_item) OVER () AS total_produtos, "
    "sequencial_produto, tipo_frete, codigo_unidade_medida_faturam, desconto_suframa, "
    "CAST(CASE WHEN tipo BETWEEN 4 AND 10 OR tipo IN (12, 13) THEN descricao END AS varchar(130)) AS observacao_corpo "
    "FROM linhas ORDER BY codigo_produto, tipo";

// The header rows of the notes to print. It has no condition on the note itself: a routine
// appends its selection (" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (...)") and its order. With
// the billing methods C and F the customer's address comes from its entity; a customer abroad
// (UF "EX") prints no CNPJ, state registration, phone, postal code or UF.
const char Q_Imprime_Nota_SQL[] =
    "SELECT /*PRG#4492*/ nota_saida.sequencial_nota_saida, nota_saida.nota_saida, nota_saida.sequencial_pedido, "
    "nota_saida.codigo_fornecedor, nota_saida.especie, nota_saida.serie, nota_saida.data_saida, "
    "CAST(to_char(velmo.sysdate(), 'HH24:MI:SS') AS varchar(8)) AS hora_saida, nota_saida.data_emissao, "
    "nota_saida.total_produtos, nota_saida.valor_total, nota_saida.observacoes, nota_saida.desconto, "
    // FRETE is the note's freight amount the forms print (the note's own frete column is a flag).
    "nota_saida.valor_frete AS frete, "
    "nota_saida.despesas_acessorias, nota_saida.observacoes_livros_fiscais, nota_saida.observacoes_corpo, "
    "nota_saida.observacoes_adicionais, nota_saida.quantidade_volumes, nota_saida.especie_volumes, nota_saida.marca, "
    "nota_saida.situacao, nota_saida.prorrogacao_vencimento, nota_saida.desconto_valor, nota_saida.sequencial_romaneio, "
    "nota_saida.valor_icms_frete, CAST(CASE WHEN nota_saida.tipo_frete = 'C' THEN '1' ELSE '2' END AS varchar(1)) AS tipo_frete, "
    "nota_saida.sequencial_lancamento, nota_saida.peso_bruto, nota_saida.peso_liquido, "
    "cpg.descricao AS prazo_pagamento, pcp.dias, "
    "CAST(ent.codigo_entidade || ' - ' || ent.nome AS varchar(200)) AS nome_cliente, ent.nome AS nome_entidade_cliente, "
    "cli.codigo_cliente, cli.sequencial_modelo_rotulo, cli.sequencial_regiao_venda, cli.razao_social AS razao_social_cliente, "
    "cli.nome_fantazia, "
    "CAST(CASE WHEN mf.entidade THEN ent.endereco || ' ' || ent.numero ELSE cli.endereco || ' ' || cli.numero END "
    " AS varchar(130)) AS endereco_cliente, "
    "CASE WHEN mf.entidade THEN ent.bairro ELSE cli.bairro END AS bairro_cliente, "
    "CAST(CASE WHEN mf.exterior THEN NULL WHEN mf.entidade THEN velmo.so_numero(ent.cgc) ELSE cli.cgc END AS varchar(20)) "
    " AS cgc_cliente, "
    "CAST(CASE WHEN mf.exterior THEN NULL WHEN mf.entidade THEN ent.inscricao_estadual ELSE cli.inscricao_estadual END "
    " AS varchar(20)) AS inscricao_estadual_cliente, "
    "cli.e_mail, CAST(CASE WHEN mf.exterior THEN NULL WHEN mf.entidade THEN ent.telefone ELSE cli.telefone END AS varchar(20)) "
    " AS fone_cliente, cli.fax AS fax_cliente, cli.cep_cobranca, "
    "CASE WHEN mf.entidade THEN cie.descricao ELSE cic.descricao END AS cidade_cliente, cib.descricao AS cidade_cobranca, "
    "cli.caixa_postal, CAST(cli.endereco_cobranca || ' ' || cli.numero_cobranca AS varchar(130)) AS endereco_cobranca, "
    "cli.bairro_cobranca, cli.uf_cobranca, ent.tipo_entidade, "
    "CAST(CASE WHEN mf.exterior THEN NULL WHEN mf.entidade THEN ent.cep ELSE cli.cep END AS varchar(10)) AS cep_cliente, "
    "cli.e_mail_cobranca, cli.fone_cobranca, cli.fax_cobranca, cli.caixa_postal_cobranca, cli.tipo_pessoa, "
    "CAST(CASE WHEN mf.exterior THEN NULL WHEN mf.entidade THEN ent.uf ELSE cli.uf END AS varchar(2)) AS uf_cliente, "
    "cli.cgc_matriz, cli.codigo_conta_contabil, cli.suframa, cli.data_validade_suframa, cli.limite_credito, "
    "cli.ponto_referencia, tcl.descricao AS ramo_atividade, "
    "etr.tipo_pessoa AS tipo_pessoa_transp, nota_saida.sequencial_transportadora, "
    "CAST(CASE WHEN nota_saida.sequencial_transportadora IS NULL THEN 'O PROPRIO' ELSE tra.razao_social END AS varchar(100)) "
    " AS razao_social_transportadora, tra.endereco AS endereco_transportadora, tra.bairro AS bairro_transportadora, "
    "cit.descricao AS cidade_transportadora, tra.cep AS cep_transportadora, cit.uf AS uf_transportadora, "
    "tra.cgc AS cgc_transportadora, tra.inscricao_estadual AS inscricao_estadual_transp, tra.fone AS fone_transportadora, "
    "tra.fax AS fax_transportadora, rom.placa_veiculo, nota_saida.codigo_empresa, ped.numero_pedido, ped.pedido_cliente, "
    "ped.codigo_representante, ped.observacao_nota, ped.observacao_corpo_nota, ped.desconto_promocional, "
    "ped.desconto_concedido, ped.sequencial_redespacho, ped.valor_frete, ped.desconto_duplicata, ped.ordem_carregamento, "
    "(SELECT min(o.ordem_carregamento) FROM velmo_ven.pedido o WHERE o.sequencial_romaneio = nota_saida.sequencial_romaneio) "
    " AS menor_ordem_carregamento, rom.frete AS frete_romaneio, rom.embarcacao, rom.tipo_transporte, "
    "CAST(rep.codigo_representante || '-' || rep.nome_fantasia AS varchar(80)) AS representante_fantasia, "
    "rep.nome_fantasia AS nome_fantasia_representante, rep.fone AS fone_representante, "
    "velmo_ven.codigo_natureza(nota_saida.sequencial_nota_saida) AS codigo_natureza_operacao, "
    "velmo_ven.descricao_natureza(nota_saida.sequencial_nota_saida) AS descricao_natureza_operacao, "
    "velmo_fis.base_icms(nota_saida.sequencial_nota_saida) AS base_icms, "
    "velmo_fis.valor_icms(nota_saida.sequencial_nota_saida) AS imposto_icms, "
    "velmo_fis.valor_ipi(nota_saida.sequencial_nota_saida) AS valor_total_ipi, "
    "cat.descricao AS descricao_categoria, esp.tipo, cat.destaca_icms, nota_saida.selo_fiscal, ped.sequencial_regiao_venda, "
    "ped.data_emissao AS data_pedido, nota_saida.sequencial_categoria_pedido AS categoria_pedido_nota, cat.calcula_frete, "
    "cat.categoria_serosa, cat.calcula_icms_sobre_frete, cat.serie AS serie_categoria, cat.especie AS especie_categoria, "
    "loc.filial AS filial_local_entrega, cat.valida_suframa, "
    "velmo_fis.base_icms_substituicao(nota_saida.sequencial_nota_saida) AS base_icms_substituicao, "
    "velmo_fis.valor_icms_substituicao(nota_saida.sequencial_nota_saida) AS imposto_icms_substituicao, "
    "cat.venda_orgao_publico "
    "FROM velmo_mat.nota_saida "
    "LEFT JOIN velmo_ven.pedido ped ON ped.sequencial_pedido = nota_saida.sequencial_pedido "
    "LEFT JOIN velmo_ven.transportadora tra ON tra.sequencial_transportadora = nota_saida.sequencial_transportadora "
    "LEFT JOIN velmo_ven.entidade etr ON etr.id_entidade = tra.id_entidade "
    "LEFT JOIN velmo_fin.cidade cit ON cit.id_cidade = tra.codigo_cidade "
    "JOIN velmo_ven.romaneio rom ON rom.sequencial_romaneio = nota_saida.sequencial_romaneio "
    "JOIN velmo_fin.cliente cli ON cli.codigo_cliente = nota_saida.codigo_cliente "
    "JOIN velmo_ven.entidade ent ON ent.id_entidade = cli.id_entidade "
    "LEFT JOIN velmo_fin.cidade cic ON cic.id_cidade = cli.codigo_cidade "
    "LEFT JOIN velmo_fin.cidade cie ON cie.id_cidade = ent.codigo_cidade "
    "LEFT JOIN velmo_fin.cidade cib ON cib.id_cidade = cli.codigo_cidade_cobranca "
    "JOIN velmo_fin.representante rep ON rep.codigo_representante = ped.codigo_representante "
    "LEFT JOIN velmo_ven.condicao_pagamento cpg ON cpg.sequencial_condicao_pagamento = "
    " COALESCE(nota_saida.sequencial_condicao_pagamento, ped.sequencial_condicao_pagamento) "
    "LEFT JOIN LATERAL (SELECT sum(pc.dias) AS dias FROM velmo_ven.parcela_condicao_pagamento pc "
    " WHERE pc.sequencial_condicao_pagamento = cpg.sequencial_condicao_pagamento) pcp ON true "
    "JOIN velmo_ven.categoria_pedido cat ON cat.sequencial_categoria_pedido = nota_saida.sequencial_categoria_pedido "
    "LEFT JOIN velmo_fin.tipo_cliente tcl ON tcl.id_tipo_cliente = cli.id_tipo_cliente "
    "LEFT JOIN velmo_fin.local_entrega loc ON loc.sequencial_local_entrega = ped.sequencial_local_entrega "
    "JOIN velmo_fin.especie_cobranca esp ON esp.id_especie_cobranca = ped.id_especie_cobranca "
    "CROSS JOIN velmo.config_velmo cfg "
    "CROSS JOIN LATERAL (SELECT COALESCE(cfg.calculo_faturamento IN ('METODO_C', 'METODO_F'), false) AS entidade, "
    " COALESCE(cli.uf = 'EX', false) AS exterior) mf "
    "WHERE cfg.id = 1";

// The design text of the item query: a note's items, each with the weight of all the note's
// items of its product; abroad (UF "EX") the export description.
const char Q_Item_Nota_SQL[] =
    "SELECT /*PRG#4492*/ pr.codigo_produto, "
    "CAST(CASE COALESCE(pr.tipo_frete, 'C') WHEN 'C' THEN '1' WHEN 'F' THEN '2' WHEN 'S' THEN '3' END AS varchar(1)) AS tipo_frete, "
    "CAST(CASE WHEN cli.uf = 'EX' THEN substr(pr.descricao_exportacao, 1, 50) "
    " ELSE COALESCE(pr.descricao_faturamento, pr.descricao) END AS varchar(120)) AS descricao, "
    "pp.peso AS peso_liquido, i.codigo_situacao_tributaria, i.codigo_unidade_medida, i.quantidade, i.valor_unitario, "
    "pp.peso * i.valor_unitario AS total_item, i.aliquota_icms, i.valor_ipi, i.aliquota_ipi, cf.codigo_ncm AS nbm, "
    "pr.codigo_classificacao_fiscal AS codigo_classificacao, cf.descricao AS classificacao_fiscal "
    "FROM velmo_ven.item_saida_produto i "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
    "LEFT JOIN velmo_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = pr.codigo_classificacao_fiscal "
    "CROSS JOIN LATERAL (SELECT sum(x.peso) AS peso FROM velmo_ven.item_saida_produto x "
    " WHERE x.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) "
    " AND x.sequencial_produto = i.sequencial_produto) pp "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) ORDER BY pr.codigo_produto, i.id_item_saida_produto";
// The freight price of the customer's city for the note's company and a freight type (1 C,
// 2 F, 3 S), with the note's freight rate.
const char Q_Frete_SQL[] =
    "SELECT /*PRG#4492*/ n.codigo_cliente, pf.frete, n.aliquota_frete AS aliquota_icms, pf.tipo_frete "
    "FROM velmo_mat.nota_saida n JOIN velmo_fin.cliente cli ON cli.codigo_cliente = n.codigo_cliente "
    "JOIN velmo_ven.preco_frete pf ON pf.codigo_empresa = n.codigo_empresa AND pf.codigo_cidade = cli.codigo_cidade "
    " AND pf.tipo_frete = CAST(:tipo_frete AS numeric) "
    "WHERE n.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)";

// The note's titles: of its order, related to this note; the original due date when the title's
// charge species prints it.
const char Q_Fatura_SQL[] =
    "SELECT /*PRG#4492*/ t.numero_titulo, CASE WHEN ec.impressao_vencimento_fat = 'O' "
    "THEN COALESCE(t.data_vencimento_original, t.data_vencimento) ELSE t.data_vencimento END AS data_vencimento, t.valor "
    "FROM velmo_mat.nota_saida n "
    "JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_pedido = n.sequencial_pedido "
    " AND r.sequencial_nota_saida = n.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "WHERE n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) ORDER BY t.numero_titulo";
// The note's ICMS lines (tax 1, taxation 1), once each, with their count.
const char Q_Resumo_SQL[] =
    "SELECT /*PRG#4492*/ x.*, count(*) OVER () AS contador FROM (SELECT DISTINCT "
    "to_char(t.codigo_natureza_operacao, CASE WHEN t.codigo_natureza_operacao <> trunc(t.codigo_natureza_operacao) "
    " THEN 'FM9999.9' ELSE 'FM9999' END) AS codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_debitado, "
    "CAST(substr(t.observacao, 1, 20) AS varchar(20)) AS observacao FROM velmo_fis.tributacao_saida t "
    "WHERE t.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) AND t.tipo_imposto = 1 "
    "AND t.tipo_tributacao = 1) x ORDER BY 1";
// The gross weight adds, per item, the product's packaging weight times the quantity. An item of
// 100 with 5 pieces and 0.4 of packaging gives a net of 100 and a gross of 100 + 0.4 * 5 =
// 102.000. A missing packaging weight or quantity counts as 0, so gross equals net for that item.
// A missing item weight makes the item's whole sum NULL, so it adds nothing to either figure,
// packaging included. A note without items gives 0 for both.
const char Q_PesoNota_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(sum(i.peso), 0) AS peso_liquido, "
    "CAST(COALESCE(sum(i.peso + COALESCE(p.peso_embalagem, 0) * COALESCE(i.quantidade, 0)), 0) AS numeric(15,3)) AS peso_bruto "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)";
// A product's fiscal list price in a price table.
const char Q_VerificaPauta_SQL[] =
    "SELECT /*PRG#4492*/ preco FROM velmo_ven.item_tabela_preco "
    "WHERE sequencial_produto = CAST(:sequencial_produto AS numeric) "
    "AND sequencial_tabela_preco = CAST(:sequencial_tabela_preco AS numeric) AND preco > 0";

// Print template: a note's items by product code; unit-priced items (unit type "U") are
// valued by quantity, the others by weight, less the item's discount percentage.
const char Q_Item_Nota_MetodoC_SQL[] =
    "SELECT /*PRG#4492*/ x.*, count(*) OVER () AS quantidade_registros, sum(x.total_item) OVER () AS total_produtos "
    "FROM (SELECT pr.codigo_produto, CAST(COALESCE(pr.descricao_faturamento, pr.descricao) AS varchar(120)) AS descricao, "
    "i.peso AS peso_liquido, i.codigo_situacao_tributaria, "
    "CAST(COALESCE(NULLIF(i.codigo_unidade_medida, ''), pr.unidade_medida_peso, pr.unidade_medida) AS varchar(6)) "
    " AS codigo_unidade_medida, i.quantidade, i.valor_unitario, cf.codigo_ncm, "
    "round(CASE WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade ELSE i.peso END * i.valor_unitario "
    " * (1 - COALESCE(i.desconto, 0) / 100), 2) AS total_item "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = pr.codigo_classificacao_fiscal "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)) x ORDER BY x.codigo_produto";

// The observations of a note's items' tax groups, once each; the design text of Q_Observacao
// removes the line breaks and follows them with the note's own observation.
const char Q_Observacao_SQL[] =
    "SELECT /*PRG#4492*/ DISTINCT CAST(substr(replace(replace(g.observacao, chr(13), ''), chr(10), ''), 1, 145) "
    " AS varchar(450)) AS observacao, 0 AS ordem "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) AND g.observacao IS NOT NULL "
    "UNION ALL SELECT CAST(substr(n.observacoes, 1, 145) AS varchar(450)), 1 FROM velmo_mat.nota_saida n "
    "WHERE n.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) AND n.observacoes IS NOT NULL "
    "ORDER BY 2, 1";
// Only the carriage returns go; line feeds stay, so the text keeps its line structure, where
// Q_Observacao_SQL joins it into one line. The characters are removed before the cut and do not
// use up any of the 450. DISTINCT works on the cut text, so products of the same group, or groups
// with the same wording, give one row.
const char Q_Observacao_MetodoC_SQL[] =
    "SELECT /*PRG#4492*/ DISTINCT CAST(substr(replace(g.observacao, chr(13), ''), 1, 450) AS varchar(450)) AS observacao "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) AND g.observacao IS NOT NULL ORDER BY 1";
// Differs from Q_Observacao_MetodoC_SQL in the cut: 145 characters instead of 450, although the
// column is still declared as varchar(450). Since duplicates are removed after the cut, two
// observations that differ only from character 146 on come out as a single row.
const char Q_ObservacaoMarchant_SQL[] =
    "SELECT /*PRG#4492*/ DISTINCT CAST(substr(replace(g.observacao, chr(13), ''), 1, 145) AS varchar(450)) AS observacao "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms "
    "WHERE i.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) AND g.observacao IS NOT NULL ORDER BY 1";

// Print queries of the other customer groups' layouts.
// Brinmora: the note's item and body-text rows, kinds 1 to 11 (column TIPO); kinds 10 and 11 only
// with a SUFRAMA the category validates and valid on the issue date.
// The note, its SUFRAMA registration when it counts, its items with their tax group's row (the
// order's category, the region of the customer's state), discounts and delivery place: the start
// of the Brinmora and the general item texts.
#define VELMO_ITENS_NOTA_CTE \
    "WITH nota AS (SELECT /*PRG#4492*/ n.*, c.uf AS uf_cliente, c.suframa, c.data_validade_suframa, " \
    "  cp.valida_suframa, e.observacao_local_entrega, p.sequencial_local_entrega, r.numero_lacre, es.codigo_regiao_uf " \
    "  FROM velmo_mat.nota_saida n " \
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente " \
    "  LEFT JOIN velmo_mat.estado es ON es.uf = c.uf " \
    "  LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa " \
    "  LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido " \
    "  LEFT JOIN velmo_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido " \
    "  LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = n.sequencial_romaneio " \
    "  WHERE n.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric)), " \
    "suframa AS (SELECT nota.suframa FROM nota WHERE nota.valida_suframa = 1 AND nota.suframa IS NOT NULL " \
    "  AND nota.data_validade_suframa >= date_trunc('day', nota.data_emissao)), " \
    "item AS (SELECT i.*, pr.codigo_produto, pr.descricao_exportacao, pr.descricao_faturamento, pr.descricao AS descricao_produto, " \
    "  pr.unidade_medida_peso, pr.unidade_medida, pr.codigo_classificacao_fiscal, pr.tipo_frete AS tipo_frete_produto, " \
    "  g.codigo_natureza_operacao AS natureza_grupo, g.aliquota AS aliquota_grupo, cf.codigo_ncm " \
    "  FROM nota JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida " \
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto " \
    "  LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = pr.codigo_classificacao_fiscal " \
    "  LEFT JOIN LATERAL (SELECT ig.codigo_natureza_operacao, ig.aliquota FROM velmo_ven.item_grupo_icms ig " \
    "   JOIN velmo_ven.pedido pp ON pp.sequencial_pedido = nota.sequencial_pedido " \
    "   WHERE ig.codigo_grupo_icms = pr.codigo_grupo_icms AND ig.sequencial_categoria_pedido = pp.sequencial_categoria_pedido " \
    "   AND ig.destino = nota.codigo_regiao_uf ORDER BY ig.codigo_situacao_tributaria LIMIT 1) g ON true), " \
    "desconto AS (SELECT d.* FROM velmo_mat.desconto_nota_saida d JOIN nota ON nota.sequencial_nota_saida = d.sequencial_nota_saida), " \
    "local AS (SELECT le.*, ci.descricao AS cidade, ci.uf FROM nota JOIN velmo_fin.local_entrega le " \
    "  ON le.sequencial_local_entrega = nota.sequencial_local_entrega LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = le.codigo_cidade), " \

// The rows by kind; it reads nota, item, desconto, suframa and local, so it must follow
// VELMO_ITENS_NOTA_CTE. Every branch of the UNION has to supply the same 20 columns in the same
// order: a new column means a new value or NULL in each. An item with tipo_unidade_medida 'U' or a
// unit of its own is valued by quantity, others by weight: 10 boxes at 12.50 less 4% give 10 *
// (12.50 - 0.50) = 120.00. The body remark is cut in pieces of 130: 300 characters give kinds 4, 5
// and 6 with 130, 130 and 40, and text past 390 is not returned.
#define VELMO_LINHAS_NOTA_CTE \
    " SELECT 1 AS tipo, i.codigo_produto, " \
    "  CAST(to_char(i.natureza_grupo, CASE WHEN i.natureza_grupo <> trunc(i.natureza_grupo) THEN 'FM9999.9' ELSE 'FM9999' END) " \
    "   AS varchar(10)) AS codigo_natureza_operacao, " \
    "  CAST(substr(CASE WHEN nota.uf_cliente = 'EX' THEN COALESCE(NULLIF(i.descricao_exportacao, ''), i.descricao_faturamento, i.descricao_produto) " \
    "   ELSE COALESCE(i.descricao_faturamento, i.descricao_produto) END, 1, 50) AS varchar(130)) AS descricao, " \
    "  i.peso AS peso_liquido, CAST(COALESCE(NULLIF(i.codigo_unidade_medida, ''), i.unidade_medida_peso, i.unidade_medida) " \
    "   AS varchar(6)) AS codigo_unidade_medida, i.codigo_situacao_tributaria, i.quantidade, i.valor_unitario, " \
    "  round(CASE WHEN i.tipo_unidade_medida = 'U' OR COALESCE(i.codigo_unidade_medida, '') <> '' THEN i.quantidade ELSE i.peso END " \
    "   * (i.valor_unitario - i.valor_unitario * COALESCE(i.desconto, 0) / 100), 2) AS total_item, COALESCE(i.aliquota_icms, 0) AS aliquota_icms, " \
    "  CAST(i.codigo_classificacao_fiscal AS varchar(10)) AS codigo_classificacao, " \
    "  CAST(CASE COALESCE(i.tipo_frete_produto, 'C') WHEN 'C' THEN '1' WHEN 'F' THEN '2' WHEN 'S' THEN '3' END AS varchar(1)) AS tipo_frete, " \
    "  CAST(NULL AS varchar(130)) AS observacao_corpo, CAST(NULL AS numeric(15,2)) AS desconto_suframa, " \
    "  CAST(to_char(i.codigo_natureza_operacao, CASE WHEN i.codigo_natureza_operacao <> trunc(i.codigo_natureza_operacao) " \
    "   THEN 'FM9999.9' ELSE 'FM9999' END) AS varchar(10)) AS natureza_item, i.aliquota_ipi, i.valor_ipi, " \
    "  CAST(i.codigo_ncm AS varchar(20)) AS classificacao_fiscal, i.id_item_saida_produto AS ordem_item " \
    "  FROM nota CROSS JOIN item i " \
    " UNION ALL SELECT 2, NULL, NULL, CAST(CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' " \
    "   WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  ' ELSE '' END || trim(to_char(d.percentual, '990.00')) || '%' AS varchar(130)), " \
    "  NULL, NULL, NULL, NULL, NULL, d.valor, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM desconto d WHERE d.tipo_desconto NOT IN ('ES', 'SF') " \
    " UNION ALL SELECT 3, NULL, NULL, CAST('NUMERO DO LACRE..........:  ' || nota.numero_lacre AS varchar(130)), " \
    "  NULL, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL FROM nota WHERE COALESCE(nota.numero_lacre, '0') NOT IN ('0', '') " \
    " UNION ALL SELECT 3 + k.n, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, " \
    "  CAST(substr(nota.observacoes_corpo, 130 * k.n - 129, 130) AS varchar(130)), NULL, NULL, NULL, NULL, NULL, NULL " \
    "  FROM nota CROSS JOIN (VALUES (1), (2), (3)) AS k (n) WHERE length(nota.observacoes_corpo) > 130 * (k.n - 1) " \
    " UNION ALL SELECT 7, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, " \
    "  CAST(substr(nota.observacao_local_entrega, 1, 80) AS varchar(130)), NULL, NULL, NULL, NULL, NULL, NULL FROM nota " \
    "  WHERE nota.sequencial_local_entrega IS NOT NULL AND nota.observacao_local_entrega IS NOT NULL " \
    " UNION ALL SELECT 8, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, " \
    "  CAST(substr('Local de Entrega: ' || COALESCE(l.nome, '') || ' Endereco: ' || COALESCE(l.endereco, '') || ' ' " \
    "   || COALESCE(l.numero, ''), 1, 130) AS varchar(130)), NULL, NULL, NULL, NULL, NULL, NULL FROM local l " \
    " UNION ALL SELECT 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, " \
    "  CAST(substr('Bairro: ' || COALESCE(l.bairro, '') || ' Cidade: ' || COALESCE(l.cidade, '') || ' Cep: ' || COALESCE(l.cep, '') " \
    "   || ' UF: ' || COALESCE(l.uf, ''), 1, 130) AS varchar(130)), NULL, NULL, NULL, NULL, NULL, NULL FROM local l " \
    " UNION ALL SELECT 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, " \
    "  CAST('Desconto de ' || rtrim(rtrim(to_char(a.aliquota, 'FM99990.9999'), '0'), '.') || '% (Art. 84 do anexo I do RICMS)' AS varchar(130)), " \
    "  d.valor, NULL, NULL, NULL, NULL, NULL FROM desconto d CROSS JOIN suframa " \
    "  CROSS JOIN (SELECT DISTINCT COALESCE(i.aliquota_grupo, 0) AS aliquota FROM item i) a WHERE d.tipo_desconto = 'SF' " \
    " UNION ALL SELECT 11, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, " \
    "  CAST('Cod. Suframa: ' || s.suframa AS varchar(130)), NULL, NULL, NULL, NULL, NULL, NULL FROM suframa s " \


// The first macro ends in a comma, so a further CTE has to follow it; that is linhas here.
// PostgreSQL sorts NULL last in ascending order, and kinds 2 to 11 have no product code, so they
// come after the items and are ordered among themselves by kind. The item key at the end keeps two
// items of one product in a fixed order. The LATERAL in item takes at most one tax-group row per
// item, so an item is not multiplied. quantidade_registros counts the text rows too.
const char Q_Item_Nota_Brinmora_SQL[] =
    VELMO_ITENS_NOTA_CTE
    "linhas AS ( "
    VELMO_LINHAS_NOTA_CTE
    ") "
    "SELECT tipo, codigo_produto, codigo_natureza_operacao, descricao, peso_liquido, codigo_unidade_medida, codigo_situacao_tributaria, "
    "quantidade, valor_unitario, total_item, aliquota_icms, codigo_classificacao, tipo_frete, observacao_corpo, desconto_suframa, "
    "count(*) OVER () AS quantidade_registros, sum(total_item) OVER () AS total_produtos "
    "FROM linhas ORDER BY codigo_produto, tipo, ordem_item";
// The general item text: kinds 1 to 11 as Brinmora's, with the item's own operation code, its IPI
// and its NCM; kind 12 the observations of the items' tax groups (450 characters, no carriage
// returns).
const char Q_Item_Nota_Geral_SQL[] =
    VELMO_ITENS_NOTA_CTE
    "linhas AS ( "
    VELMO_LINHAS_NOTA_CTE
    " UNION ALL SELECT 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, o.observacao, "
    "  NULL, NULL, NULL, NULL, NULL, NULL FROM (SELECT DISTINCT CAST(substr(replace(g.observacao, chr(13), ''), 1, 450) "
    "  AS varchar(450)) AS observacao FROM item i JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "  JOIN velmo_ven.grupo_icms g ON g.codigo_grupo_icms = p.codigo_grupo_icms WHERE COALESCE(trim(g.observacao), '') <> '') o "
    ") "
    "SELECT tipo, codigo_produto, natureza_item AS codigo_natureza_operacao, tipo_frete, descricao, peso_liquido, "
    "codigo_situacao_tributaria, codigo_unidade_medida, quantidade, valor_unitario, total_item, aliquota_icms, aliquota_ipi, "
    "valor_ipi, codigo_classificacao, classificacao_fiscal, observacao_corpo, desconto_suframa, "
    "count(*) OVER () AS quantidade_registros, sum(total_item) OVER () AS total_produtos "
    "FROM linhas ORDER BY codigo_produto, tipo, observacao_corpo, ordem_item";
// Gelmaro's and Ostravel's note: its remark, its order's category and the destination region of
// the rural property's state, else the customer's.
#define VELMO_NOTA_PEDIDO_CTE \
    "WITH nota AS (SELECT /*PRG#4492*/ n.sequencial_nota_saida, n.observacoes, p.sequencial_categoria_pedido, es.codigo_regiao_uf " \
    "  FROM velmo_mat.nota_saida n LEFT JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido " \
    "  LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente " \
    "  LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural " \
    "  LEFT JOIN velmo_mat.estado es ON es.uf = COALESCE(pr.uf, c.uf) " \
    "  WHERE n.sequencial_nota_saida = CAST(:SEQ_NOTA AS numeric)), "

// Gelmaro and Ostravel: the note's observation lines (tax groups by the state of the rural
// property, else the customer's; the note's remark; PIS/COFINS in advance; ST retention bases).
const char Q_Obs_Tesmor_SQL[] =
    VELMO_NOTA_PEDIDO_CTE
    "item AS (SELECT i.*, p.codigo_produto, p.codigo_grupo_icms, p.substituicao_pis_cofins, "
    "  COALESCE(p.descricao_faturamento, p.descricao) AS descricao_produto "
    "  FROM nota JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida "
    "  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto) "
    "SELECT DISTINCT x.ordem, x.observacao FROM ( "
    " SELECT 1 AS ordem, CAST('(' || trim(CAST(ig.codigo_grupo_icms AS varchar)) || ') ' || ig.observacao AS varchar(600)) AS observacao "
    "  FROM nota JOIN item i ON true JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = i.codigo_grupo_icms "
    "  AND ig.sequencial_categoria_pedido = nota.sequencial_categoria_pedido AND ig.destino = nota.codigo_regiao_uf "
    "  WHERE COALESCE(trim(ig.observacao), '') <> '' "
    " UNION ALL SELECT 2, CAST(nota.observacoes AS varchar(600)) FROM nota WHERE COALESCE(trim(nota.observacoes), '') <> '' "
    " UNION ALL SELECT 3, CAST('* Pis e Cofins recolhido antecipado conf. Lei 10.147/00' AS varchar(600)) "
    "  WHERE EXISTS (SELECT 1 FROM item i WHERE i.substituicao_pis_cofins = 1) "
    " UNION ALL SELECT 4, CAST('PRODUTO ' || i.codigo_produto || rpad('(' || i.descricao_produto || ')', 35) || '  B.C.S.T.: ' "
    "  || trim(to_char(i.base_icms_st, '99990D99')) || '    ICMS ST RETIDO: ' || trim(to_char(i.valor_icms_st, '99990D99')) "
    "  AS varchar(600)) FROM item i WHERE COALESCE(i.valor_icms_st, 0) > 0 "
    ") x ORDER BY x.ordem, x.observacao";
// Gelmaro and Ostravel: the note's product rows (by unit description, product line and code, with
// the product's own observation), then, with item key 0, its discounts and its observation rows (tax groups, the note's remark, the ST
// retention of each product).
const char Q_Item_Pedido_SQL[] =
    VELMO_NOTA_PEDIDO_CTE
    "item AS (SELECT i.*, p.codigo_produto, p.codigo_grupo_icms, COALESCE(p.descricao_faturamento, p.descricao) AS nome_produto, "
    "  NULLIF(trim(p.observacao), '') AS observacao_do_produto, lp.descricao AS nome_linha, um.descricao AS descricao_unidade, cf.codigo_ncm, g.aliquota AS aliquota_grupo, "
    "  CAST(COALESCE(NULLIF(i.codigo_unidade_medida, ''), p.unidade_medida_peso, p.unidade_medida) AS varchar(6)) AS unidade "
    "  FROM nota JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = nota.sequencial_nota_saida "
    "  JOIN velmo_ven.produto p ON p.sequencial_produto = i.sequencial_produto "
    "  LEFT JOIN velmo_ven.linha_produto lp ON lp.sequencial_linha = p.sequencial_linha "
    "  LEFT JOIN velmo_mat.unidade_medida um "
    "   ON um.unidade_medida = COALESCE(NULLIF(i.codigo_unidade_medida, ''), p.unidade_medida_peso, p.unidade_medida) "
    "  LEFT JOIN velmo_fis.classificacao_fiscal cf ON cf.codigo_classificacao_fiscal = p.codigo_classificacao_fiscal "
    "  LEFT JOIN LATERAL (SELECT ig.aliquota FROM velmo_ven.item_grupo_icms ig WHERE ig.codigo_grupo_icms = p.codigo_grupo_icms "
    "   AND ig.sequencial_categoria_pedido = nota.sequencial_categoria_pedido AND ig.destino = nota.codigo_regiao_uf "
    "   ORDER BY ig.codigo_situacao_tributaria LIMIT 1) g ON true) "
    "SELECT x.id_item_saida_produto, x.codigo_produto, x.nome_produto, x.nome_linha, x.classificacao_fiscal, "
    "x.codigo_situacao_tributaria, x.codigo_unidade_medida, x.quantidade, x.valor_unitario, x.valor_total_produto, x.aliquota_icms, "
    "x.observacao_produto, x.observacao FROM ( "
    " SELECT 1 AS ordem, i.descricao_unidade AS ordem_unidade, i.nome_linha AS ordem_linha, i.codigo_produto AS ordem_codigo, "
    "  CAST(NULL AS varchar(600)) AS ordem_texto, i.id_item_saida_produto, i.codigo_produto, CAST(i.nome_produto AS varchar(130)) AS nome_produto, "
    "  CAST(i.nome_linha AS varchar(100)) AS nome_linha, CAST(i.codigo_ncm AS varchar(20)) AS classificacao_fiscal, "
    "  i.codigo_situacao_tributaria, i.unidade AS codigo_unidade_medida, i.quantidade, i.valor_unitario, "
    "  round(CASE WHEN i.tipo_unidade_medida = 'U' OR COALESCE(i.codigo_unidade_medida, '') <> '' THEN i.quantidade ELSE i.peso END "
    "   * (i.valor_unitario - i.valor_unitario * COALESCE(i.desconto, 0) / 100), 2) AS valor_total_produto, "
    "  i.aliquota_grupo AS aliquota_icms, CAST(i.observacao_do_produto AS varchar(200)) AS observacao_produto, "
    "  CAST(NULL AS varchar(600)) AS observacao "
    "  FROM item i "
    " UNION ALL SELECT 2, NULL, NULL, NULL, NULL, 0, NULL, CAST(CASE d.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' "
    "   WHEN 'ES' THEN '(#) DESCONTO ESPECIAL' WHEN 'CO' THEN 'DESCONTO CONCEDIDO' ELSE 'DESCONTO PROMOCIONAL **' END AS varchar(130)), "
    "  NULL, NULL, NULL, NULL, NULL, NULL, d.valor, NULL, NULL, NULL "
    "  FROM nota JOIN velmo_mat.desconto_nota_saida d ON d.sequencial_nota_saida = nota.sequencial_nota_saida "
    " UNION ALL SELECT 3, NULL, NULL, NULL, o.observacao, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, o.observacao "
    "  FROM (SELECT DISTINCT CAST('(' || trim(CAST(ig.codigo_grupo_icms AS varchar)) || ') ' || ig.observacao AS varchar(600)) AS observacao "
    "   FROM nota JOIN item i ON true JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = i.codigo_grupo_icms "
    "   AND ig.sequencial_categoria_pedido = nota.sequencial_categoria_pedido AND ig.destino = nota.codigo_regiao_uf "
    "   WHERE COALESCE(trim(ig.observacao), '') <> '') o "
    " UNION ALL SELECT 4, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    "  CAST(nota.observacoes AS varchar(600)) FROM nota WHERE COALESCE(trim(nota.observacoes), '') <> '' "
    " UNION ALL SELECT 5, NULL, NULL, i.codigo_produto, NULL, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
    "  CAST('PRODUTO ' || i.codigo_produto || rpad('(' || i.nome_produto || ')', 35) || '  B.C.S.T.: ' "
    "  || trim(to_char(i.base_icms_st, '99990D99')) || '    ICMS ST RETIDO: ' || trim(to_char(i.valor_icms_st, '99990D99')) "
    "  AS varchar(600)) FROM item i WHERE COALESCE(i.valor_icms_st, 0) > 0 "
    ") x ORDER BY x.ordem, x.ordem_unidade, x.ordem_linha, x.ordem_codigo, x.ordem_texto";
// Weskal: the note's items per freight rate and product freight type (unit value times weight).
const char Q_Nota_Farinha_SQL[] =
    "SELECT /*PRG#4492*/ round(sum(i.valor_unitario * i.peso), 2) AS total, n.aliquota_frete AS aliquota, "
    "CAST(CASE COALESCE(pr.tipo_frete, 'C') WHEN 'C' THEN '1' WHEN 'F' THEN '2' WHEN 'S' THEN '3' END AS varchar(1)) AS tipo_frete, "
    "count(*) AS contador "
    "FROM velmo_mat.nota_saida n JOIN velmo_ven.item_saida_produto i ON i.sequencial_nota_saida = n.sequencial_nota_saida "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "WHERE n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) "
    "GROUP BY n.aliquota_frete, 3 ORDER BY 3";
// Weskal: the company's state and the state of the note's customer.
const char Q_PesquisaEmpresa_SQL[] =
    "SELECT /*PRG#4492*/ e.uf AS uf_empresa, c.uf AS uf_nota "
    "FROM velmo_fis.empresa e CROSS JOIN velmo_mat.nota_saida n LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "WHERE e.codigo_empresa = CAST(:codigo_empresa AS numeric) AND n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)";
// The note's titles (number without its last two characters = the note number), with their count
// and sum; "C/APRES." when the order category's due rule is "A".
const char Q_TituloNota_SQL[] =
    "SELECT /*PRG#4492*/ count(*) OVER () AS total_titulos, t.numero_titulo, t.valor AS valor_parcela, sum(t.valor) OVER () AS valor, "
    "CAST(CASE WHEN cp.vencimento_nota = 'A' THEN 'C/APRES.' ELSE to_char(CASE WHEN ec.impressao_vencimento_fat = 'O' "
    " THEN COALESCE(t.data_vencimento_original, t.data_vencimento) ELSE t.data_vencimento END, 'DD/MM/YYYY') END AS varchar(10)) AS vencimento "
    "FROM velmo_mat.nota_saida n JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "LEFT JOIN velmo_ven.categoria_pedido cp "
    " ON cp.sequencial_categoria_pedido = COALESCE(n.sequencial_categoria_pedido, p.sequencial_categoria_pedido) "
    "JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_pedido = n.sequencial_pedido "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "WHERE n.sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric) "
    "AND substr(t.numero_titulo, 1, length(t.numero_titulo) - 2) = CAST(n.nota_saida AS varchar) "
    "ORDER BY t.numero_titulo";
// A product's ICMS rate and base reduction in an order (the order's category, the region of the
// customer's state).
const char Q_VerificaReducao_SQL[] =
    "SELECT /*PRG#4492*/ COALESCE(ig.aliquota, 0) AS aliquota, COALESCE(ig.reducao, 0) AS reducao "
    "FROM velmo_ven.pedido p JOIN velmo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente "
    "JOIN velmo_mat.estado e ON e.uf = c.uf "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = CAST(:sequencial_produto AS numeric) "
    "JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = pr.codigo_grupo_icms "
    " AND ig.sequencial_categoria_pedido = p.sequencial_categoria_pedido AND ig.destino = e.codigo_regiao_uf "
    "WHERE p.sequencial_pedido = CAST(:sequencial_pedido AS numeric) ORDER BY ig.codigo_situacao_tributaria LIMIT 1";

// A load of 0 or NULL gives an empty list. The join to the employee has no link to the note, so it
// acts as a gate: no employee for the session user means no rows, and two employees with the same
// name would double them. The other joins are LEFT, so a note stays listed without an order,
// customer or carrier. Column linha is the total number of rows, repeated on each row, not a line
// number, and maior_nota is likewise the highest number in the list. existe_titulo counts titles
// tied to both the note and its order.
VELMO_SQL_CATALOG(NotaFaturada, Q_Nota_Fiscal_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Total_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Peso_Romaneio_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Parametros_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_VerificaMarchant_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_VerificaDistribuicao_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Distribuido_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_VerificaBExcluir_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Parametros_NFe_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Permite_Cancelar_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Libera_Notas_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Atualiza_NotaC_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Atualiza_Nota_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Atualiza_Titulo_SQL);
// The stored number is the result of numero_nota_proposto, called with the shown number, the
// company and the series, so it can differ from the bound one; a caller that displays or prints it
// has to read it back. The column and value lists pair by position, and CODIGO_EMPRESA and SERIE
// appear twice among the values, so a new column has to go in at the same place in both. origem is
// not among the columns, so it takes the table's default.
VELMO_SQL_CATALOG(NotaFaturada, Upd_Nota_Fiscal_Insert_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Upd_Nota_Fiscal_Modify_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Upd_Nota_Fiscal_Delete_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Proposta_Numero_Nota_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Tipo_Cobranca_Pedido_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Selo_Impresso_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Pedido_No_Romaneio_SQL);
// An item without its own unit is valued by weight, otherwise by quantity: a weight of 52.4 at
// 10.00 less 5% gives 52.4 * 10.00 * 0.95 = 497.80. The ICMS SUFRAMA line (SF) needs a category
// that validates SUFRAMA and a registration valid on the issue day; the time of the issue date is
// cut off, so a registration ending that very day still counts. The IC, SP and SC lines have no
// such condition, and IC carries no amount. Rows without a product code sort after the items.
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Nota_Frig_SQL);
// With quantity 12, weight 30, price 8.00 and 10% discount, a unit-priced item gives 12 * 8.00 *
// 0.90 = 86.40 and a weight-priced one 30 * 8.00 * 0.90 = 216.00. Each item is rounded before the
// window sum, so total_produtos equals the sum of the printed lines. An empty unit on the item
// falls back to the product's weight unit, then to its general unit. A product without a fiscal
// classification still prints, with no NCM.
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Nota_MetodoC_SQL);
// The breaks are removed without leaving a blank, so "ISENTO", a line break and "ART" come out as
// "ISENTOART". DISTINCT belongs to the first SELECT only; the note's own remark joins by UNION ALL
// with ordem 1, so it is kept even when it equals a group's text, and it stands last. That remark
// is cut at 145 characters as well, but its line breaks are left in.
VELMO_SQL_CATALOG(NotaFaturada, Q_Observacao_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Observacao_MetodoC_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_ObservacaoMarchant_SQL);
// The table has no alias and the text ends in a WHERE, because the appended selection starts with
// AND and names NOTA_SAIDA; an alias or a trailing ORDER BY would break it. The order is a LEFT
// JOIN, yet the agent and charge species are inner joins on its columns, so a note without an
// order is not returned. The entity and exterior flags are worked out once in mf, with NULL taken
// as false, and exterior is tested first. dias adds the instalments: 30, 60 and 90 give 180. The
// note's payment condition goes before the order's.
VELMO_SQL_CATALOG(NotaFaturada, Q_Imprime_Nota_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Nota_Brinmora_SQL);
// The operation code is natureza_item, taken from the note item, where the other text built on
// these macros uses the code of the tax group. Sorting by observacao_corpo before the item key
// puts the kind 12 texts in alphabetical order; item rows have that column NULL, so for them the
// item key still decides. Kind 12 is added after the shared macro and must give the same 20
// columns.
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Nota_Geral_SQL);
// The note key is bound as SEQ_NOTA here, unlike the SEQUENCIAL_NOTA_SAIDA of most print texts.
// The outer DISTINCT is what collapses a group's observation that several items bring in. Column
// ordem keeps the blocks in sequence: groups, remark, PIS/COFINS, ST. In the ST line rpad brings
// the bracketed product name to exactly 35 characters, so "(COXAO MOLE)" gets 23 blanks and a
// longer name is cut, which keeps the amounts at a steady distance from the name.
VELMO_SQL_CATALOG(NotaFaturada, Q_Obs_Tesmor_SQL);
// The 3 in GROUP BY is the third output column, the freight type as '1', '2' or '3', so moving a
// column changes the grouping. A product without a freight type falls in group '1' with type C.
// The sum is rounded once, at the end: items of 10 at 2.50 and 4 at 5.00, both of type C, give one
// row with total 45.00 and contador 2. Item discounts are not taken off.
VELMO_SQL_CATALOG(NotaFaturada, Q_Nota_Farinha_SQL);
// The CROSS JOIN sets the given company beside the given note without testing that the note
// belongs to it; the caller chooses the pair. If either one does not exist there is no row at all,
// while a note without a customer still gives a row with uf_nota NULL.
VELMO_SQL_CATALOG(NotaFaturada, Q_PesquisaEmpresa_SQL);
// The relation is joined by order only, so it brings in the titles of all the order's notes; the
// number comparison then keeps those of this one. Title 123401 loses its last two characters and
// matches note 1234, while 123501 does not. The count and the sum are windows over the rows left
// by that filter, so each row carries the totals of this note alone. The note's category goes
// before the order's when the due rule is looked up.
VELMO_SQL_CATALOG(NotaFaturada, Q_TituloNota_SQL);
// Rows with id_item_saida_produto 0 are not products, so a reader has to test that key before
// using the product columns: a discount has just a name and an amount in valor_total_produto, and
// a remark fills only observacao. All discount types are listed here, ES included, and a type
// without its own wording prints as DESCONTO PROMOCIONAL **. The ICMS rate is that of the tax
// group, not the one stored on the item. The ordem columns of the inner query sort the result and
// are not returned.
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Pedido_SQL);
// Two kinds of emptiness have to be told apart: a matching row with no rate or reduction gives 0,
// but no matching row for the category and region gives an empty result. When several tax
// situations match, the lowest codigo_situacao_tributaria wins, the same choice the print texts
// make with their LATERAL lookups, so the checked rate and the printed group rate agree only while
// these orderings stay alike.
VELMO_SQL_CATALOG(NotaFaturada, Q_VerificaReducao_SQL);
// A product that stands in two items of 10 and 15 gives two rows, each with peso_liquido 25 and a
// total_item of 25 times that row's own price. Adding up the rows would therefore count the
// product's weight twice. The item key at the end of the ORDER BY fixes the sequence of such rows.
// For a customer abroad there is no fallback: an empty export description stays empty.
VELMO_SQL_CATALOG(NotaFaturada, Q_Item_Nota_SQL);
// The item texts deliver the freight type as the text '1', '2' or '3', and the cast here turns it
// into the number the price table is compared by. A city without a price for that company and type
// gives no row. The column aliquota_icms is filled from the note's aliquota_frete, not from an
// item's ICMS rate.
VELMO_SQL_CATALOG(NotaFaturada, Q_Frete_SQL);
// The relation has to match both the order and the note, so the titles of another note of the same
// order stay out; Q_TituloNota_SQL reaches that by comparing numbers instead. With the species
// setting 'O' a title without an original due date falls back to its current one, and a title
// without a charge species uses the current date as well.
VELMO_SQL_CATALOG(NotaFaturada, Q_Fatura_SQL);
// The count sits outside the DISTINCT subquery on purpose: window functions are evaluated before
// DISTINCT, so a count inside would include the repeated lines. The two formats avoid a dangling
// point: with 'FM9999.9' a code of 612 would print as "612.", so whole codes use 'FM9999' and only
// a code such as 612.1 uses the decimal one. The code is text by then, so the sort is textual and
// 1102 stands before 612.
VELMO_SQL_CATALOG(NotaFaturada, Q_Resumo_SQL);
VELMO_SQL_CATALOG(NotaFaturada, Q_PesoNota_SQL);
// The condition preco > 0 makes a zero price the same as no price: both give an empty result. A
// reader therefore has to test for a row and need not test the amount.
VELMO_SQL_CATALOG(NotaFaturada, Q_VerificaPauta_SQL);
// The carrier and the company are linked by their registration number as stored, with no so_numero
// around it as the list has, so both have to be written the same way to match. Only the presence
// of a row carries meaning; several companies with that number would give several rows.
VELMO_SQL_CATALOG(NotaFaturada, Q_Romaneio_Transportadora_SQL);
// An empty result has two readings: all valid notes already have a freight bill, or the load has
// no valid notes. NOT EXISTS gives a note at most one row and, unlike NOT IN, is not upset by
// freight bills without a note key.
VELMO_SQL_CATALOG(NotaFaturada, Q_VerificaFreteCTRC_SQL);
// The comparison of entities fails when either one is NULL, so an agent and a customer that both
// lack an entity count as different, and the result is 0. It also gives 0 for an unknown order or
// one without an agent.
VELMO_SQL_CATALOG(NotaFaturada, Q_AgenteProprioCliente_SQL);
// The code is compared as text, so '030' does not find a condition stored as '30'. An unknown code
// gives no row, and the key must not be read without testing for that.
VELMO_SQL_CATALOG(NotaFaturada, Q_CondicaoPagamentoCodigo_SQL);

}  // namespace invoicing
