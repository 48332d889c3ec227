#pragma once
// The texts of the in-process panel's documents action: the duplicate texts the slip screen
// prints from, the return voucher, the list of missing delivery stubs and the pallet voucher.
namespace edoc {

// The duplicate texts, one of which the panel keeps in sql_impressao_duplicata. Each ends in its
// WHERE clause (alias nf for the outgoing note), so the slip screen appends its note filter; each
// gives the title key, issue date, title number, due date, discount, amount, discount date, note
// key and number and the customer's name, address, postcode, tax number, state registration,
// district, city and state.
// The titles of notes whose collection kind is a trade bill ('CA').
inline constexpr char Q_Impressao_Duplicata_EDoc_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento, "
    "t.desconto, t.valor, t.data_desconto, nf.sequencial_nota_saida, nf.nota_saida, c.razao_social, "
    "c.endereco || ', ' || COALESCE(c.numero, '') AS endereco, c.cep, c.cgc, c.inscricao_estadual, c.bairro, ci.descricao, ci.uf "
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nf.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "WHERE ec.tipo = 'CA'\n";
// The titles of any collection kind, the customer taken from the title and its state from the
// customer row.
inline constexpr char Q_Impressao_Duplicata_MetodoC_EDoc_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento, "
    "t.desconto, t.valor, t.data_desconto, nf.sequencial_nota_saida, nf.nota_saida, c.razao_social, "
    "c.endereco || ', ' || COALESCE(c.numero, '') AS endereco, c.cep, c.cgc, c.inscricao_estadual, c.bairro, ci.descricao, c.uf "
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nf.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "WHERE 1 = 1\n";
// A butcher load's duplicates: the note's number followed by "-1" and the note's total, the
// customer from the note.
inline constexpr char Q_Duplicata_Marchant_EDoc_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.data_emissao, CAST(nf.nota_saida AS varchar) || '-1' AS numero_titulo, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento, "
    "t.desconto, nf.valor_total AS valor, t.data_desconto, nf.sequencial_nota_saida, nf.nota_saida, c.razao_social, "
    "c.endereco || ', ' || COALESCE(c.numero, '') AS endereco, c.cep, c.cgc, c.inscricao_estadual, c.bairro, ci.descricao, ci.uf "
    "FROM velmo_mat.nota_saida nf "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_nota_saida = nf.sequencial_nota_saida "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = nf.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = c.codigo_cidade "
    "WHERE 1 = 1\n";

// The orders of a load whose representative has commission type 3.
inline constexpr char Q_VerificaMarchant_EDoc_SQL[] =
    "SELECT /*PRG#9038*/ count(*) AS quantidade FROM velmo_ven.pedido p "
    "JOIN velmo_fin.representante r ON r.codigo_representante = p.codigo_representante "
    "WHERE p.sequencial_romaneio = :SEQUENCIAL_ROMANEIO AND r.id_tipo_comissao = 3";

// The return voucher of the entry note of an NF-e: a return with credit ('C') whose voucher was not used.
inline constexpr char QVoucher_SQL[] =
    "SELECT /*PRG#9038*/ ne.nota_entrada, ne.serie AS serie_nota_entrada, ns.nota_saida AS numero_cupom, ns.serie AS serie_cupom, "
    "ne.valor_total, ne.sequencial_nota_entrada AS numero_voucher "
    "FROM velmo_ven.boletim_ocorrencia_dev b "
    "JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = b.sequencial_nota_entrada "
    "LEFT JOIN velmo_nfe.nota_fiscal nfe ON nfe.id_nota_fiscal = ne.id_nota_fiscal "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = b.sequencial_nota_saida "
    "WHERE b.opcao_devolucao = 'C' AND b.voucher_utilizado = 0 AND ne.id_nota_fiscal = :ID_NOTAFISCAL "
    "ORDER BY ne.nota_entrada";

// The notes of the customers of the loads under key 14 whose delivery stub has not come back
// within the company's days: notes of orders with the order's load and representative, and notes
// made otherwise with their own load; companies the user may work in only.
inline constexpr char Q_Relatorio_SQL[] =
    "/*PRG#9038*/ WITH clientes AS (SELECT DISTINCT n.codigo_cliente FROM velmo_mat.nota_saida n "
    "  WHERE n.sequencial_romaneio IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 14)), "
    "pendentes AS (SELECT ns.* FROM velmo_mat.nota_saida ns "
    "  JOIN velmo_ven.parametros pv ON pv.codigo_empresa = ns.codigo_empresa "
    "  WHERE ns.codigo_cliente IN (SELECT codigo_cliente FROM clientes) AND COALESCE(ns.situacao, ' ') <> 'C' "
    "    AND ns.codigo_empresa IN (SELECT ep.codigo_empresa FROM velmo.empresas_permitidas ep WHERE upper(ep.usuario) = upper(CURRENT_USER)) "
    "    AND pv.imprime_canhoto_pendente_fat = 1 "
    "    AND COALESCE(ns.data_saida, ns.data_emissao) <= velmo.sysdate() - pv.canhoto_pendente_dias * interval '1 day' "
    "    AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_saida_canhoto k WHERE k.sequencial_nota_saida = ns.sequencial_nota_saida "
    "                    AND COALESCE(k.numero_canhoto, '') <> '')) "
    "SELECT c.cgc, c.razao_social, n.nota_saida, n.serie, n.data_emissao, to_char(n.data_emissao, 'DD/MM/YYYY') AS emissao, "
    "n.valor_total, r.placa_veiculo AS placa, "
    "r.sequencial_romaneio, c.uf, nf.chave_acesso AS codigo_barras, e.razao_social AS nome_empresa, "
    "rp.codigo_representante, rp.nome_fantasia AS nome_representante, CAST(CURRENT_USER AS varchar) AS usuario "
    "FROM pendentes n JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio "
    "LEFT JOIN velmo_fin.representante rp ON rp.codigo_representante = p.codigo_representante "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal "
    "WHERE COALESCE(n.origem, 'A') = 'A' "
    "UNION ALL "
    "SELECT c.cgc, c.razao_social, n.nota_saida, n.serie, n.data_emissao, to_char(n.data_emissao, 'DD/MM/YYYY'), n.valor_total, "
    "n.placa_veiculo, "
    "n.sequencial_romaneio, c.uf, nf.chave_acesso, e.razao_social, CAST(NULL AS numeric), CAST(NULL AS varchar), "
    "CAST(CURRENT_USER AS varchar) "
    "FROM pendentes n JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal "
    "WHERE COALESCE(n.origem, 'A') <> 'A' "
    "ORDER BY 2, 5, 3";

// The pallet voucher of an NF-e whose order has pallets: four copies, customer's and carrier's.
inline constexpr char Q_ValePallet_SQL[] =
    "SELECT /*PRG#9038*/ v.ordem, v.via, c.cgc, c.razao_social AS nome_cliente, cc.descricao AS cidade_cliente, c.telefone, "
    "ns.sequencial_romaneio, CAST(e.codigo_empresa AS varchar) || ' - ' || e.razao_social AS empresa, ce.descricao AS cidade_empresa, "
    "t.razao_social AS nome_transportadora, to_char(COALESCE(r.data_saida, ns.data_saida), 'DD/MM/YYYY') AS data_embarque, "
    "nf.numero_documento, cp.quantidade_pallet, CAST(CURRENT_USER AS varchar) AS usuario, '123' AS codbarra, "
    "'Declaro que recebi do fornecedor ' || CASE WHEN position(' ' IN e.razao_social) > 0 "
    "THEN substr(e.razao_social, 1, position(' ' IN e.razao_social)) ELSE e.razao_social END || "
    "' a quantidade de paletes aqui informada e que me comprometo a devolvê-los mediante a apresentação deste Vale Pelete "
    "assinado e carimbado por nós.** E que somente assinarei este documento no caso de receber e ficar em posse dos paletes "
    "aqui descarregados na data da descarga. Caso tenhamos Vale Palete próprio, este não perde a validade desde que assinado "
    "e carimbado por nós.' AS texto_cliente, "
    "'É dever do transportador entregar este VALE PELETE devidamente assinado e carimbado pelo responsável do Recebimento do "
    "Cliente ficando este ciente que, caso os mesmo não devolva, devolva faltando assinatura, carimbo do cliente ou o vale "
    "próprio do cliente anexado a este, que a quantidade de paletes descritas aqui será cobrada a indenização no valor de "
    "Paletes Novos. O prazo máximo para Devolução do VALE PALETE é de 35 dias após o embarque.' AS texto_fornecedor "
    "FROM velmo_nfe.nota_fiscal nf JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "JOIN (SELECT sequencial_pedido, sum(quantidade_pallet) AS quantidade_pallet FROM velmo_ven.controle_pallet "
    "      GROUP BY sequencial_pedido) cp ON cp.sequencial_pedido = ns.sequencial_pedido "
    "CROSS JOIN (VALUES (1, '1º Via: Cliente'), (2, '2º Via: Cliente'), (3, '1º Via: Transportadora'), "
    "  (4, '2º Via: Transportadora')) v (ordem, via) "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa "
    "LEFT JOIN velmo_fin.cidade ce ON ce.id_cidade = e.codigo_cidade "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = ns.sequencial_transportadora "
    "LEFT JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = ns.sequencial_romaneio "
    "WHERE nf.id_nota_fiscal = :P_ID_NOTA_FISCAL AND COALESCE(ns.situacao, ' ') <> 'C' AND COALESCE(nf.situacao, ' ') <> 'C' "
    "ORDER BY nf.numero_documento, v.ordem";

}  // namespace edoc
