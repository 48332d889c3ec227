#pragma once

namespace edoc {

// The open supply orders (not cancelled, not entered as a purchase) of the trips of the CT-e under
// key 5 whose category is not a manual document's.
inline constexpr char Q_CTE_Viagem_Abastecimento_SQL[] =
    "SELECT x.*, 'CNPJ: ' || COALESCE(velmo.formata_cnpj(x.cnpj_emitente), '') || ' ' || 'Insc. Estadual: ' || "
    "  COALESCE(velmo.formata_rg_inscricao(x.inscricao_emitente, x.tipo_emitente, x.uf_emitente), '') AS p_cnpj_inscricao_emitente, "
    "COALESCE(x.logradouro_emitente, '') || CASE WHEN COALESCE(x.numero_emitente, '') <> '' THEN ', ' || x.numero_emitente ELSE '' END "
    "  || ', ' || COALESCE(x.bairro_emitente, '') || ', ' || COALESCE(x.cidade_emitente, '') || ' - ' || COALESCE(x.uf_emitente, '') "
    "  || '.' AS p_endereco_emitente, "
    "'Fone: ' || COALESCE(x.fone_emitente, '') AS p_fone_emitente, "
    "COALESCE(x.cidade_fornecedor, '') || ' - ' || COALESCE(x.uf_fornecedor, '') AS cidade_uf_fornecedor, "
    "MOD(row_number() OVER (ORDER BY x.codigo_ordem_abastecimento), 2) AS pag_par_impar, "
    "'CPF: ' || COALESCE(x.cpf_motorista, '') AS desc_cpf_motorista, "
    "'Motorista: ' || COALESCE(x.nome_motorista, '') AS desc_nome_motorista, "
    "velmo.sysdate() AS data "
    "FROM (SELECT DISTINCT a.codigo_ordem_abastecimento, "
    "  em.nome AS razao_social_emitente, em.cpf_cnpj AS cnpj_emitente, em.inscricao_estadual AS inscricao_emitente, "
    "  em.endereco AS logradouro_emitente, em.numero AS numero_emitente, em.bairro AS bairro_emitente, "
    "  em.cidade AS cidade_emitente, em.uf AS uf_emitente, em.telefone AS fone_emitente, em.tipo_pessoa AS tipo_emitente, "
    "  COALESCE(f.razao_social, fe.nome) AS razao_social_fornecedor, fe.cidade AS cidade_fornecedor, fe.uf AS uf_fornecedor, "
    "  eq.numero_placa, mt.descricao AS descricao_combustivel, mot.nome AS nome_motorista, "
    "  velmo.formata_cpf(mot.cpf) AS cpf_motorista, "
    "  CASE WHEN a.completar_tanque = 1 THEN 'COMPLETAR O TANQUE' "
    "       ELSE replace(CAST(trim_scale(a.quantidade) AS varchar), '.', ',') || ' LITROS' END AS quantidade, "
    "  ge.nome AS nome_gerente "
    "  FROM velmo_fis.cte c "
    "  LEFT JOIN velmo_fis.cte_viagem_pedido vp ON vp.id_cte_viagem_pedido = c.id_cte_viagem_pedido "
    "  JOIN velmo_fis.cte_viagem v ON v.id_cte_viagem = COALESCE(vp.id_cte_viagem, c.id_cte_viagem) "
    "  JOIN velmo_fis.cte_viagem_abastecimento a ON a.id_cte_viagem = v.id_cte_viagem "
    "  LEFT JOIN velmo_fis.categoria_cte cat ON cat.id_categoria_cte = c.id_categoria_cte "
    "  LEFT JOIN velmo_ven.entidade em ON em.id_entidade = v.id_emitente "
    "  LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = a.codigo_fornecedor "
    "  LEFT JOIN velmo_ven.entidade fe ON fe.id_entidade = f.id_entidade "
    "  LEFT JOIN velmo_fro.equipamento eq ON eq.codigo_equipamento = v.codigo_veiculo "
    "  LEFT JOIN velmo_mat.material mt ON mt.codigo_material = eq.codigo_material "
    "  LEFT JOIN LATERAL (SELECT fu.nome, fu.cpf FROM velmo_fis.cte_viagem_motorista vm "
    "                      JOIN velmo_rh.funcionario fu ON fu.codigo_funcionario = vm.codigo_funcionario "
    "                     WHERE vm.id_cte_viagem = v.id_cte_viagem ORDER BY vm.id_cte_viagem_motorista LIMIT 1) mot ON true "
    "  LEFT JOIN velmo_ven.entidade ge ON ge.id_entidade = a.id_entidade_gerente "
    " WHERE c.id_cte IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 5) "
    "   AND COALESCE(cat.documento_manual, 0) = 0 "
    "   AND a.data_cancelamento IS NULL AND a.usuario_cancelamento IS NULL AND a.sequencial_nota_entrada IS NULL) x "
    "ORDER BY x.codigo_ordem_abastecimento";

// Whether every receivable title of the outgoing notes under key 9 is settled.
inline constexpr char TitulosReceberBaixados_SQL[] =
    "SELECT count(*) AS qtd FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "WHERE r.sequencial_nota_saida IN (SELECT k.numero FROM velmo.clausula_in k WHERE k.chave = 9) AND t.data_baixa IS NULL";

}  // namespace edoc
