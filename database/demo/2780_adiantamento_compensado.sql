-- The demo advance OR-2683 (500,00) is charged to packaging and paid 120,00 of the contract's
-- title OR-2682: its compensation tab shows the balance and the title it paid, and OR-2682 lists
-- the advance among its advance titles.
INSERT INTO velmo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor, observacao)
  VALUES (27801, 26803, 14, 500.00, 'Adiantamento de embalagens');
INSERT INTO velmo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
       sequencial_titulo_adiantamento, valor_pago)
  VALUES (27801, 26802, 26803, 120.00);
