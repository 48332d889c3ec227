#pragma once
// The texts both e-document panels read the same way: the lists of their tabs and the state of a
// controlled billing date. Columns whose case leaves the program are quoted.
namespace edoc {

// The notes of a cattle order's settlements, entry notes ('E') first: the settlement's producer's
// and own entry notes, its return outgoing note, the outgoing notes cancelled in it, its return
// entry note, the complementary notes of its producer's notes and the entry notes cancelled in
// it; a settlement counts once closed, or for a note already authorised, cancelled or denied.
inline constexpr char Q_OrdemCompra_SQL[] =
    "/*9038*/ SELECT CAST(CASE WHEN nf.situacao IN ('P', 'D') THEN 1 ELSE 0 END AS numeric) AS sel, d.tipo, "
    "COALESCE(md.codigo, '55') AS modelo, nf.especie, nf.serie, nf.numero_documento, "
    "substr(velmo_nfe.descricao_situacao(nf.situacao), 1, 100) AS situacao_nota, "
    "substr(velmo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) AS modo, d.categoria, nf.id_entidade_dest, nf.nome_dest, "
    "nf.data_emissao, d.data_saida_entrada, d.valor_total, "
    "concat_ws(' ', nf.usuario_criacao, to_char(nf.data_criacao, 'dd/mm/yyyy HH24:MI')) AS criacao, nf.id_nota_fiscal, "
    "nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao "
    "FROM (SELECT a.encerrado, ne.id_nota_fiscal, ne.valor_total, ne.data_entrada AS data_saida_entrada, "
    "             CAST(NULL AS varchar) AS categoria, 'E' AS tipo "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado AND an.tipo_nota IN ('F', 'P') "
    "      UNION "
    "      SELECT a.encerrado, ns.id_nota_fiscal, ns.valor_total, ns.data_saida, CAST(NULL AS varchar), 'S' "
    "        FROM velmo_pec.acerto a JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = a.seq_nota_saida_devolucao "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, ns.id_nota_fiscal, ns.valor_total, ns.data_saida, CAST(NULL AS varchar), 'S' "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_cancelada c ON c.id_acerto = a.id_acerto "
    "        JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = c.sequencial_nota_saida "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, ne.id_nota_fiscal, ne.valor_total, ne.data_entrada, CAST(NULL AS varchar), 'E' "
    "        FROM velmo_pec.acerto a JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = a.seq_nota_entrada_devolucao "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, nc.id_nota_fiscal, nc.valor_total, nc.data_entrada, CAST(NULL AS varchar), 'E' "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_fiscal an ON an.id_acerto = a.id_acerto AND an.tipo_nota = 'F' "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = an.sequencial_nota_entrada "
    "        JOIN velmo_mat.nota_entrada nc ON nc.nota_complemento = ne.nota_entrada AND nc.serie = ne.serie "
    "         AND nc.codigo_fornecedor = ne.codigo_fornecedor AND nc.codigo_empresa = ne.codigo_empresa "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado "
    "      UNION "
    "      SELECT a.encerrado, ne.id_nota_fiscal, ne.valor_total, ne.data_entrada, CAST(NULL AS varchar), 'E' "
    "        FROM velmo_pec.acerto a JOIN velmo_pec.acerto_nota_cancelada c ON c.id_acerto = a.id_acerto "
    "        JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = c.sequencial_nota_entrada "
    "       WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado) d "
    "JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = d.id_nota_fiscal "
    "LEFT JOIN velmo_fis.modelo_documento_efd md ON md.id_modelo_documento_efd = nf.id_modelo_documento_efd "
    "WHERE d.encerrado = 1 OR nf.situacao IN ('A', 'C', 'G') "
    "ORDER BY d.tipo, nf.id_nota_fiscal";

// A purchase note by its NF-e id, in the companies the user may see. It is imported when the
// authority's XML of its access key was stored (the supplier documents of the company).
inline constexpr char Q_NotasDestinadas_SQL[] =
    "/*9038*/ SELECT ne.sequencial_nota_entrada, CAST(CASE WHEN ne.chave_acesso IS NOT NULL AND EXISTS "
    "(SELECT 1 FROM velmo_fis.mde_xmlnfe x WHERE x.chave = ne.chave_acesso) THEN 1 ELSE 0 END AS numeric) AS importada, "
    "ne.especie, ne.nota_entrada, ne.chave_acesso AS chave_acesso_nfe, "
    "COALESCE(ne.codigo_fornecedor, ne.codigo_cliente) AS codigo, COALESCE(cl.razao_social, '') AS nome, "
    "ne.data_emissao, ne.valor_total, "
    "CASE ne.situacao WHEN 'A' THEN 'Aberta' WHEN 'F' THEN 'Fechada' WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada' "
    "WHEN 'D' THEN 'Divergencias' WHEN 'V' THEN 'Advertencias' WHEN 'O' THEN 'Ag. Análise' WHEN 'L' THEN 'Análisado' "
    "ELSE 'Desconhecida' END AS situacao, 'Importação DFe' AS modo, '-' AS protocolo, CAST(NULL AS varchar) AS usuario, "
    "ne.codigo_empresa "
    "FROM velmo_mat.nota_entrada ne LEFT JOIN velmo_fin.cliente cl ON cl.codigo_cliente = ne.codigo_cliente "
    "WHERE ne.id_nota_fiscal = :id_nota_fiscal "
    "AND ne.codigo_empresa IN (SELECT p.codigo_empresa FROM velmo.empresas_permitidas p WHERE upper(p.usuario) = upper(CURRENT_USER))";

// The state of a controlled billing date of a company.
inline constexpr char SituacaoDataFaturamento_SQL[] =
    "SELECT situacao FROM velmo_fis.controle_data_faturamento "
    "WHERE data_faturamento = CAST(:DATA_FATURAMENTO AS date) AND codigo_empresa = :CODIGO_EMPRESA";
// The exit date ("dd/mm/yyyy", empty without one) of the notes under key 1 in normal emission.
inline constexpr char SaidaNotasSelecao_SQL[] =
    "SELECT nf.id_nota_fiscal, COALESCE(to_char(ns.data_saida, 'DD/MM/YYYY'), '') AS data_saida "
    "FROM velmo_nfe.nota_fiscal nf LEFT JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "WHERE nf.id_nota_fiscal IN (SELECT c.numero FROM velmo.clausula_in c WHERE c.chave = 1) AND COALESCE(nf.forma_emissao, 1) = 1 "
    "ORDER BY nf.id_nota_fiscal";

// The company asks for ICMS payment guides on cattle orders, and the order's guides.
inline constexpr char InformaGuiaRecolhimento_SQL[] =
    "SELECT COALESCE(informar_guia_recolhimento, 0) FROM velmo_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :codigo_empresa";
inline constexpr char GuiasOrdemCompra_SQL[] =
    "SELECT count(numero_guia) FROM velmo_pec.ordem_compra_guia_rec_icms WHERE id_ordem_compra_gado = :id_ordem_compra";

// The emission form and the contingency motive of one note.
inline constexpr char SetarFormaEmissao_SQL[] =
    "CALL velmo_nfe.pkg_nota_fiscal__setarformaemissao(CAST(:p_id_nota AS numeric), CAST(:p_forma_emissao AS numeric), "
    "CAST(:p_justificativa AS varchar))";

// A cancelled note's protocol and date, as the cancellation strip shows them; no row for a note
// not cancelled.
inline constexpr char NotaCancelada_SQL[] =
    "SELECT nf.numero_protocolo_cancelamento || ' - ' || COALESCE(to_char(nf.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS'), '') "
    "AS protocolo_cancelamento FROM velmo_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = :id_nota_fiscal AND nf.situacao = 'C'";

}  // namespace edoc
